/*
 * Builds the warehouse screen: a list with a gems row on top and one row for each resource, which
 * unfolds into a panel of boosting goods. Building a resource row stores pointers to its bar and
 * labels in rows_, and the update methods write through them. Stocks follow the ResourcesChanged
 * message, while countdowns and outputs are polled by a timer. During the last stage of the new
 * players' guide the list is locked and the rows handle taps themselves.
 */
#include "base/warehouse/WarehouseDetailLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr float kIconScale = 0.82f;
/// A row's columns.
constexpr float kNameLeft = 96;
constexpr float kBarLeft = 250;
constexpr float kBarWidth = 320;

// Relies on the five output boosts in GainType being consecutive and in the order of ResourceType.
// Resource codes start at 1, hence the minus one: Iron gives IronOutput + 0 and Crystal IronOutput
// + 2.
GainType boostOf(ResourceType resource) {
    return static_cast<GainType>(static_cast<int>(GainType::IronOutput) + static_cast<int>(resource) - 1);
}

bool isGuiding() {
    return Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Last;
}

}  // namespace

void openWarehouse() {
    // The check keeps a second request from stacking another copy of the screen.
    if (!WarehouseDetailLayer::getInstance()) present<WarehouseDetailLayer>(z::kHud);
}

void closeWarehouse() {
    if (auto* warehouse = WarehouseDetailLayer::getInstance()) warehouse->close();
}

WarehouseDetailLayer::WarehouseDetailLayer() : SideScreen("bg2.png", tr("J_ckcb")) {
    // Read once when the screen opens; the label is not kept, so a later change of the protection
    // does not show here.
    const std::string safe = GeneralMethod::changeFloatToString(Hero::getInstance().getWarehouseProtect());
    panel().add(ui::label(tr("J_ckbh", {{"number", safe}}), font(28).outlined(2).fitted(0.96f * panel().width())),
                at(0.5f, 1, Anchor::Bottom).offset(0, 18));

    const Size view{GeneralMethod::getSizeFromImage("secLVtextBg01.png").width, panel().height() - 28};
    list_ = &panel().add(std::make_unique<ui::UnfoldingList>(view, 4), centered());
    // The gems row must come first, because the tap handler in addResourceRow() uses a resource's
    // code as its place in the list. All rows must also exist before the update calls below, which
    // write through gems_ and rows_.
    addGemsRow();
    for (const ResourceType resource : kResourceTypes) addResourceRow(resource);

    updateGemsLaberl();
    updateStock();
    updateTime();
    listen({DispatchMsgType::ResourcesChanged}, [this] { updateStock(); });
    every(kRefreshSeconds, [this] {
        updateTime();
        // Set again on each tick, so the lock follows the guide's stage without a message for it.
        list_->setLocked(isGuiding());
    });

    NewbieGuideManager::showNewGuide(GuideStep::Last_7);
    list_->onUnfolded = [](int) { NewbieGuideManager::showNewGuide(GuideStep::Last_8); };
}

void WarehouseDetailLayer::addGemsRow() {
    auto& row = list_->addRow();
    row.setPicture("payTextBg.png");
    row.add(ui::picture("secLVbotBnIcon.png"), atPoint(kNameLeft / 2 + 3, row.height() / 2).scaled(1.3f));
    gems_ = &row.add(ui::label({}, font(24)), inside(Anchor::Left, {kNameLeft, 0}));

    // Closing comes last, so the callback does not touch the screen after close().
    const auto recharge = [this] {
        openGemsShop();
        close();
    };
    row.add(ui::button("secLVbotBn2.png", tr("M_chongzhi"), recharge, font(26).outlined(2)),
            inside(Anchor::Right, {14, 0}).scaled(0.88f));
}

void WarehouseDetailLayer::addResourceRow(ResourceType resource) {
    const ResourceKind kind = resourceKind(resource);
    // The resource is captured by value, since the panel may be created after this method has
    // returned.
    auto& row = list_->addRow([resource](Size size) { return createWarehouseGoodsPanel(boostOf(resource), size); });
    row.setName(std::string(kind.amountKey));
    // The guide locks the list so that it cannot scroll, and then the row takes its own tap.
    if (isGuiding()) {
        // With the gems at place 0 and the resources added in code order, Iron (1) is at place 1
        // and Infect (5) at place 5.
        row.onTap([this, index = static_cast<int>(resource)] {
            playButtonSound();
            list_->toggle(index);
        });
    }
    row.add(ui::icon(GeneralMethod::getAwardPicName(kind.awardKey)), inside(Anchor::Left, {18, 0}).scaled(kIconScale));

    // This is 250 - 96 - 10 = 144, which leaves a gap of 10 before the bar.
    const float nameWidth = kBarLeft - kNameLeft - 10;
    row.add(ui::label(GeneralMethod::getResName(resource), font(22).colored(color::kGold).fitted(nameWidth)),
            atPoint(kNameLeft, 52, Anchor::Left));
    row.add(ui::label(tr("J_ckrl"), font(17).colored(color::kSteel).fitted(nameWidth)),
            atPoint(kNameLeft, 23, Anchor::Left));

    auto& stock = row.add(ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", kBarWidth),
                          atPoint(kBarLeft, 23, Anchor::Left).named("progressBar_BG"));
    auto& output =
        row.add(ui::label({}, font(18).fitted(kBarWidth)), atPoint(kBarLeft + 2, 52, Anchor::Left).named("output"));
    auto& time = row.add(ui::label({}, font(22).colored(color::kGreen)), rightOf(stock, 12).named("time"));
    // The pointers do not own their nodes, which were added to the row, so they are valid only as
    // long as the row keeps them.
    rows_.push_back({resource, &stock, &output, &time});
}

void WarehouseDetailLayer::updateGemsLaberl() {
    gems_->setText(captioned("M_yy_1", Hero::getInstance().getHeroGems()));
}

void WarehouseDetailLayer::updateStock() {
    const Hero& hero = Hero::getInstance();
    // Fetched once for all rows, as one call yields the capacities of all five resources.
    const ResourcesData capacities = hero.getResourceCapacity();
    for (const ResourceRow& row : rows_) {
        const std::int64_t stock = hero.getResNumberByType(row.resource);
        const std::int64_t capacity = capacities.get(row.resource);
        row.stock->setShare(ui::shareOf(static_cast<double>(stock), static_cast<double>(capacity)));
        row.stock->setText(fmt::format("{}/{}", stock, capacity), font(14).outlined(2));
    }
}

void WarehouseDetailLayer::updateTime() {
    for (const ResourceRow& row : rows_) {
        const int seconds = TimeController::getInstence().getGainTime(boostOf(row.resource));
        // The text is cleared at 0, so a boost that has run out leaves no countdown behind.
        row.time->setText(seconds > 0 ? fmt::format("({})", ui::countdownText(seconds)) : "");
        row.output->setText(tr("J_clxs", {{"num", TasksData::getCapacity(row.resource)}}));
    }
}

}  // namespace game
