/*
 * Lays out one building's upgrade tab and turns its buttons into requests. Each call of show
 * clears the pane and takes one of three branches: highest level reached, upgrade running, or
 * upgrade open to start. The buttons and the countdown work on the building that show stored last,
 * so show has to come before them. The callbacks leave the models alone: they pass the building to
 * the shared construction and job functions, which apply the server's replies.
 */
#include "base/buildings/BuildingUpgradePane.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/buildings/Construction.h"
#include "base/buildings/RequirementTable.h"
#include "base/rules/Construction.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

/// The newbie guide points at the main button.
const Placement kMainButton = at(0.5f, 0.09f);
// Shared by demolish and cancel, which belong to different branches of show and so are not on the
// pane together.
const Placement kSideButton = at(0.84f, 0.09f);

// Decides, when the reply to a finish-now request comes in, whether the gems are charged and the
// job completed.
bool acceptedCompletion(const Reply& reply) {
    return accepted(reply, Success::NotPositive, kErrorCodeSpaced);
}

/// The next level needs the command centre one level up; a first construction needs its site open too, which a second
/// warehouse or factory site is only at a higher level.
int neededCommandLevel(const BuildingValue& value) {
    // A standing building at level 5 needs command level 6. A first construction has next = 1; if
    // its site opens at level 4 the result is max(1, 4) = 4, and a site with no unlock level falls
    // back to 1.
    const int next = value.level + 1;
    if (value.level > 0) return next;
    return std::max(next, unlockLevel(value.buildingType, value.coordinate).value_or(next));
}

}  // namespace

BuildingUpgradePane::BuildingUpgradePane(Size size, std::function<void()> closeScreen)
    : Layer(size), closeScreen_(std::move(closeScreen)) {}

// The building must not be null: it is dereferenced at once.
void BuildingUpgradePane::show(BuildingPtr building, bool pointAtUpgrade) {
    // The parameter is empty after the move, so everything below reads the member.
    building_ = std::move(building);
    const BuildingValue& value = building_->getValue();
    // The old table goes together with the button its onChange refers to, so neither reference
    // outlives its target.
    removeChildren();

    auto& portrait = add(ui::frame("KK.png", {260, 216}), inside(Anchor::TopLeft, {28, 24}));
    portrait.add(ui::picture(fmt::format("build{}.png", static_cast<int>(value.buildingType))), centered());
    auto& note = add(ui::frame("KK.png", {width() - 56, 92}), below(portrait, 10, 0));
    note.add(ui::label(Hero::getupgradeChanges(value.buildingType, value.level),
                       font(20).wrapped(note.width() - 32).fitted(0, note.height() - 12)),
             centered());

    if (isAtMaxLevel(value)) {
        add(ui::label(tr("J_dqjzMax"), titleFont(30).wrapped(460, Align::Center)), rightOf(portrait, 22));
        return;
    }

    using enum ResourceType;
    // Starting an upgrade does not raise the level, so this is also the cost and the time of an
    // upgrade that is running.
    const ResourcesData cost = nextLevelCost(*building_);
    // With 0 the table leaves out its command centre row, as the centre does not depend on itself.
    const int commandLevel = value.buildingType == BuildingType::CommandCenter ? 0 : neededCommandLevel(value);
    auto& table = add(std::make_unique<RequirementTable>(484, commandLevel, std::array{Iron, Oil, Crystal}, cost),
                      rightOf(portrait, 20));
    add(upgradeTime(*building_), at(0, 0.09f, Anchor::Left).offset(36, 0));
    if (isUpgrading(*building_)) {
        // The cost has already left the stock, so without this the rows could show as unmet what
        // was paid.
        table.setPaid();
        return addRunningUpgrade(cost.getUpdateNextTime());
    }

    auto& upgrade =
        add(ui::button("secLVbotBn1.png", tr(value.level == 0 ? "M_jz" : "L_levelUP"), [this] { upItemCallback(); }),
            kMainButton.named("upgrade"));
    table.onChange = [&table, &upgrade] { upgrade.setEnabled(table.isMet()); };
    // The table refreshed itself in its constructor, before onChange was set, so the button's
    // first state has to be worked out here.
    table.onChange();
    if (pointAtUpgrade) pointAt(upgrade);
    if (building_->isNormalResBuild()) {
        add(ui::button("secLVbotBn2.png", tr("L_chaic"), [this] { demolitionItemCallback(); }),
            kSideButton.named("demolish"));
    }
}

void BuildingUpgradePane::addRunningUpgrade(int totalSeconds) {
    auto& bar = add(ui::fillBar("secLVBuildTimeBarBg.png", "secLVBuildTimeBar.png", width() - 56),
                    atPoint(width() / 2, 96).named("progressBG"));
    // The count is held at 0, because the timer can report a negative value once it is gone. With
    // 600 seconds in total and 150 left, the bar shows 450 of 600.
    const auto update = [&bar, totalSeconds, remaining = upgradeJob(*building_).remaining](float) {
        const int seconds = std::max(remaining(), 0);
        bar.setShare(ui::shareOf(totalSeconds - seconds, totalSeconds));
        bar.setText(ui::countdownText(seconds), font(18).outlined(2));
    };
    // Fills the bar at once instead of leaving it blank until the first frame.
    update(0);
    bar.everyFrame(update);

    add(ui::button("secLVbotBn2.png", tr("L_mswc"), [this] { immediateDoneItemCallback(); }),
        kMainButton.named("finishNow"));
    add(ui::button("secLVArmyBn01.png", tr("L_qx"), [this] { askToCancelUpgrade(*this, *building_); }),
        kSideButton.named("cancelUpgrade"));
}

// The frame becomes a child of the button and the arrow a child of the pane, both under the same
// name, so removing the marks takes two calls.
void BuildingUpgradePane::pointAt(Node& button) {
    button.add(ui::frame("mapsTopSmap-view.png", button.size() * 1.1f), centered().named("mark"));
    auto& arrow = add(ui::picture("target.png"), above(button).named("mark"));
    const auto hop = [](float height) { return act::eased(ease::out(2), act::moveBy(0.5f, {0, height})); };
    arrow.run(act::forever({hop(30), hop(-30)}));
}

// The button's state covers only the table's requirements, so the free seat and the other
// conditions are tested at the tap.
void BuildingUpgradePane::upItemCallback() {
    if (!checkBuildSeat("L_jzbnsj")) return;
    if (building_->getBuildingType() == BuildingType::CommandCenter && isAtMaxLevel(building_->getValue())) {
        alert(tr("L_zhzxbnsj"));
        return;
    }
    if (!canUpgrade(*building_)) return;

    removeChild("mark");
    child("upgrade")->removeChild("mark");
    // Only the guide stage LifePro closes the screen after a start; otherwise the pane stays and
    // shows the countdown.
    requestUpgrade(building_, Success::MinusOne, [closeScreen = guard(closeScreen_)] {
        if (Hero::getInstance().getNewBieGuide() != NewbieGuideStage::LifePro) return;
        closeScreen();
        NewbieGuideManager::finishStage(NewbieGuideStage::LifePro);
    });
}

void BuildingUpgradePane::immediateDoneItemCallback() {
    askToFinishNow(*this, upgradeJob(*building_), acceptedCompletion);
}

// The screen closes only after the server has accepted the demolition, not on the player's yes.
void BuildingUpgradePane::demolitionItemCallback() {
    confirm(tr("L_sfcc"), [this] { requestDemolition(*building_, guard(closeScreen_)); });
}

}  // namespace game
