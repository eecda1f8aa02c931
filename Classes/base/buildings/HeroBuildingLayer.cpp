/*
 * Shows the hero's buildings as table rows with buttons to upgrade, hurry or cancel. The rows are
 * drawn from items_, which updateVector matches against the hero's list before reloading the
 * table; the table then calls back for the row count and for each cell. The buttons go through the
 * shared construction functions, and a started upgrade or a demolition leads back to updateVector.
 */
#include "base/buildings/HeroBuildingLayer.h"

#include <algorithm>
#include <iterator>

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

bool isListed(const BuildingData& building) {
    return building.getBuildingType() != BuildingType::ModulationStation;
}

// Compares type and position instead of pointers or ids, because a reload can replace the object
// and starting an upgrade sets the id.
bool isSamePlace(const BuildingData& one, const BuildingData& other) {
    return one.getBuildingType() == other.getBuildingType() && one.getCoordinate() == other.getCoordinate();
}

/// The running upgrades, the last started first; then what can be upgraded now; then the rest, each by level.
std::vector<BuildingPtr> ordered(const std::vector<BuildingPtr>& buildings) {
    std::vector<BuildingPtr> upgrading;
    std::vector<BuildingPtr> waiting;
    for (const BuildingPtr& building : buildings) (isUpgrading(*building) ? upgrading : waiting).push_back(building);
    // Reversed so that the running upgrade found last in the input comes first.
    std::ranges::reverse(upgrading);
    std::ranges::stable_sort(waiting, {}, [](const BuildingPtr& building) {
        // False sorts before true, so buildings that can be upgraded lead. Levels 3 and 1 that can
        // be upgraded and a level 0 that cannot give the order 1, 3, 0. Equal keys keep the hero's
        // order, as the sort is stable.
        return std::pair(!canUpgrade(*building), building->getLevel());
    });
    upgrading.insert(upgrading.end(), waiting.begin(), waiting.end());
    return upgrading;
}

}  // namespace

HeroBuildingLayer::HeroBuildingLayer(Size size) : Layer(size) {
    const Size row = pictures::sizeOf(kRowPicture);
    const auto count = [this] { return static_cast<int>(items_.size()); };
    const auto fill = [this](Node& cell, int index) { createBuildingSpr(cell, items_[index]); };
    // The list must exist before updateVector runs, which reloads it.
    list_ = &add(ui::table({row.width, 0.94f * size.height}, row.height + kRowGap, count, fill), centered());
    updateVector();
}

void HeroBuildingLayer::updateVector() {
    // A separate vector of pointers, so the erasing below does not touch the hero's own list.
    std::vector<BuildingPtr> owned;
    std::ranges::copy_if(Hero::getInstance().getResBuildDataVec(), std::back_inserter(owned),
                         [](const BuildingPtr& building) { return isListed(*building); });
    // The list is ordered when it opens; after that each building keeps its row, refreshed in place, so that no row
    // moves from under the finger of a player working down the list. A building new to it joins at the end.
    std::vector<BuildingPtr> rows;
    // With rows A, B, C and owned buildings C, A, D, this keeps A and C in that order, drops B and
    // leaves D to be added at the end. At opening there are no rows yet, so every building goes
    // through the ordering.
    for (const BuildingPtr& item : items_) {
        const auto same = std::ranges::find_if(owned, [&](const BuildingPtr& b) { return isSamePlace(*b, *item); });
        if (same == owned.end()) continue;
        // Takes the hero's present object, not the old one, so the row shows current data.
        rows.push_back(*same);
        // What is left in owned after the loop is exactly what the list did not have before.
        owned.erase(same);
    }
    std::ranges::copy(ordered(owned), std::back_inserter(rows));
    items_ = std::move(rows);
    // Only after items_ is replaced, because the table reads its count and cells from there.
    list_->reload();
}

void HeroBuildingLayer::createBuildingSpr(Node& cell, const BuildingPtr& building) {
    auto& row =
        cell.add(ui::picture(kRowPicture), inside(Anchor::Top).named(fmt::format("building{}", building->getAutoID())));
    row.add(ui::icon(GeneralMethod::getBuildPicName(building->getBuildingType())),
            at(0, 0.5f).offset(50, 0).scaled(0.84f));

    const TextStyle style = font(18).shadowed({1, -1});
    // The name is limited to 400 wide because the level label is placed to the right of it.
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
    // This function carries its own copy of the building's id, so the bar can follow it without
    // holding the building.
    const auto remaining = upgradeJob(*building).remaining;
    row.add(GeneralMethod::createProgressBar(nextLevelCost(*building).getUpdateNextTime(), remaining()),
            kTimeLine.named("progressBG"))
        .follow(remaining);
    // The job is built at the tap. The layer is the asker, so the question lapses when the list
    // closes, and with no check given the usual acceptance rule applies.
    row.add(ui::button("secLVspUp.png", [this, building] { askToFinishNow(*this, upgradeJob(*building)); }),
            kOuterButton.named("finishNow"));
    row.add(ui::button("secLVdel.png", [this, building] { askToCancelUpgrade(*this, *building); }),
            kInnerButton.named("cancelUpgrade"));
}

void HeroBuildingLayer::addNextUpgrade(Node& row, const BuildingPtr& building) {
    // Captures the building but not the layer, so a reply that arrives after the list has closed
    // still starts the upgrade.
    const auto upgrade = [building] {
        if (checkBuildSeat("L_jzbnsj")) requestUpgrade(building, Success::Negative);
    };
    const auto explain = [building] {
        present(DetailedMsgLayer::create(building->getBuildingType(), building->getLevel()), z::kAlert);
    };
    row.add(upgradeTime(*building), kTimeLine);
    // Worked out when the row is filled and kept until the next fill; the free seat is tested only
    // at the tap.
    row.add(ui::button("secLVbuildBn.png", upgrade), kOuterButton.named("upgrade")).setEnabled(canUpgrade(*building));
    row.add(ui::button("msg.png", explain), kInnerButton.named("info"));
}

NodePtr makeBuildQueue(Size size) {
    return std::make_unique<HeroBuildingLayer>(size);
}

}  // namespace game
