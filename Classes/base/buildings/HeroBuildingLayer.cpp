#include "base/buildings/HeroBuildingLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/buildings/Construction.h"
#include "shell/Awards.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::string_view kRowPicture = "secLVtextBg01.png";
constexpr float kRowGap = 10;
constexpr Color kLevelColor{83, 207, 26};

const Placement kTimeLine = at(0, 0.3f, Anchor::Left).offset(96, 0);
const Placement kOuterButton = inside(Anchor::Right, {22, 0});
const Placement kInnerButton = inside(Anchor::Right, {96, 0});

}  // namespace

HeroBuildingLayer::HeroBuildingLayer(Size size) : Layer(size) {
    const Size row = pictures::sizeOf(kRowPicture);
    const auto count = [this] { return static_cast<int>(items_.size()); };
    const auto fill = [this](Node& cell, int index) { createBuildingSpr(cell, items_[index]); };
    list_ = &add(ui::table({row.width, 0.94f * size.height}, row.height + kRowGap, count, fill), centered());
    updateVector();
}

void HeroBuildingLayer::updateVector() {
    std::vector<BuildingPtr> waiting;
    items_.clear();
    for (const BuildingPtr& building : Hero::getInstance().getResBuildDataVec()) {
        if (building->getBuildingType() == BuildingType::ModulationStation) continue;
        (isUpgrading(*building) ? items_ : waiting).push_back(building);
    }
    std::ranges::reverse(items_);
    std::ranges::stable_sort(waiting, {}, [](const BuildingPtr& building) {
        return std::pair(!canUpgrade(*building), building->getLevel());
    });
    items_.insert(items_.end(), waiting.begin(), waiting.end());
    list_->reload();
}

void HeroBuildingLayer::swapSprite(int autoID) {
    std::stable_partition(items_.begin(), items_.end(),
                          [autoID](const BuildingPtr& item) { return item->getAutoID() == autoID; });
    list_->reload();
    // The row that was tapped has gone to the top: follow it there, or it leaves the view.
    list_->scrollToCell(0);
}

void HeroBuildingLayer::createBuildingSpr(Node& cell, const BuildingPtr& building) {
    auto& row =
        cell.add(ui::picture(kRowPicture), inside(Anchor::Top).named(fmt::format("building{}", building->getAutoID())));
    row.add(ui::icon(GeneralMethod::getBuildPicName(building->getBuildingType())),
            at(0, 0.5f).offset(50, 0).scaled(0.84f));

    const TextStyle style = font(18).shadowed({1, -1});
    auto& name = row.add(ui::label(building->getBuildingName(), style.colored(color::kPaleYellow).fitted(400)),
                         at(0, 0.73f, Anchor::Left).offset(96, 0));
    row.add(ui::label(fmt::format("LV.{}", building->getLevel()), style.colored(kLevelColor)),
            rightOf(name, 12).named("level"));

    if (isUpgrading(*building)) {
        addRunningUpgrade(row, building);
    } else {
        addNextUpgrade(row, building);
    }
}

void HeroBuildingLayer::addRunningUpgrade(Node& row, const BuildingPtr& building) {
    const auto remaining = upgradeJob(*building).remaining;
    row.add(GeneralMethod::createProgressBar(nextLevelCost(*building).getUpdateNextTime(), remaining()),
            kTimeLine.named("progressBG"))
        .follow(remaining);
    row.add(ui::button("secLVspUp.png", [this, building] { askToFinishNow(*this, upgradeJob(*building)); }),
            kOuterButton.named("finishNow"));
    row.add(ui::button("secLVdel.png", [this, building] { askToCancelUpgrade(*this, *building); }),
            kInnerButton.named("cancelUpgrade"));
}

void HeroBuildingLayer::addNextUpgrade(Node& row, const BuildingPtr& building) {
    const auto upgrade = [building] {
        if (checkBuildSeat("L_jzwym")) requestUpgrade(building, Success::Negative);
    };
    const auto explain = [building] {
        present(DetailedMsgLayer::create(building->getBuildingType(), building->getLevel()), z::kAlert);
    };
    row.add(upgradeTime(*building), kTimeLine);
    row.add(ui::button("secLVbuildBn.png", upgrade), kOuterButton.named("upgrade")).setEnabled(canUpgrade(*building));
    row.add(ui::button("msg.png", explain), kInnerButton.named("info"));
}

NodePtr makeBuildQueue(Size size) {
    return std::make_unique<HeroBuildingLayer>(size);
}

}  // namespace game
