/*
 * Builds one button per row of a constant table, then keeps three things current: which buttons
 * show, where they stand and which of them glow. Visibility comes from the hero data at
 * construction, from the free functions below and from a poll of the attack and garrison
 * countdowns; setButtonVisible packs the column again after a change. Glows are renewed on
 * BadgesChanged or on request, by asking the predicate of each row that has one. The free
 * functions reach the column through Live and do nothing while none exists.
 */
#include "base/hud/EventColumn.h"

#include <algorithm>

#include "alliance/Screens.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "events/ActivityData.h"
#include "events/Screens.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "tasks/rules/LuckyDraw.h"
#include "world/Screens.h"

namespace game::hud {
namespace {

// Each value serves twice: as the tag by which a button is found and as the number in its picture
// name, so SignIn = 2 loads leftPic2.png. Inserting or reordering a name shifts both.
enum Number { Boosts = 1, SignIn, Tasks, Events, LuckyDraw, Attacks, Garrisons, FirstRecharge, AllianceReward };

constexpr float kRefreshSeconds = 0.1f;

bool signInWaits() {
    const Hero& hero = Hero::getInstance();
    const std::vector<int>& unclaimed = hero.getSevenDayNotReveice();
    // With nothing unclaimed, gapDays alone decides. Otherwise only days already reached count:
    // after 3 sign-in days, {2, 5} glows and {4, 5} does not.
    if (unclaimed.empty()) return hero.getRegisData().gapDays != 0;
    return std::ranges::any_of(unclaimed, [&](int day) { return day >= 1 && day <= hero.getSignInDays(); });
}

bool taskRewardWaits() {
    const TasksData& tasks = TasksData::getInstance();
    return tasks.getNormalTaskNotRecNum() > 0 || tasks.getDailyTaskNotRecNum() > 0;
}

bool eventRewardWaits() {
    return ActivityData::getInstance().getActivityTipsNumber() > 0;
}

bool freeDrawWaits() {
    const Hero& hero = Hero::getInstance();
    // The super draw needs both levels, so a hero below either is judged by the ordinary draw
    // alone.
    const bool hasSuperDraw =
        hero.getVipLevel() >= kFreeSuperDrawVipLevel && hero.getHeroLevel() >= kSuperDrawHeroLevel;
    return hero.getLuckyDrawToday() == 0 || (hasSuperDraw && hero.getSuperDrawToday() == 0);
}

NodePtr runningGlow() {
    return GeneralMethod::createSpriteAnimate("leftEffect", 12, 0.1f);
}

NodePtr blinkingGlow() {
    NodePtr glow = ui::picture("leftPic4l.png");
    glow->run(act::forever(GeneralMethod::opacityAnimate()));
    return glow;
}

NodePtr sparklingGlow() {
    return GeneralMethod::createSpriteAnimate("TBSG1_", 13, 1.f / 12);
}

void tasksTapped() {
    NewbieGuideManager::showNewGuide(GuideStep::Mission_3);
    openTasks();
}

struct Entry {
    Number number;
    const char* name;
    void (*open)();
    /// When it glows, and how.
    bool (*waits)() = nullptr;
    // Matters only in rows that have a waits function.
    NodePtr (*glow)() = runningGlow;
};

/// In the order of the layout. The attacks come last, so that they move no other button when they come and go.
constexpr Entry kEntries[] = {
    {Boosts, "boosts", openBoosts},

    {SignIn, "signIn", openSignIn, signInWaits},
    {Tasks, "tasks", tasksTapped, taskRewardWaits},
    {Events, "events", openEventCentre, eventRewardWaits, blinkingGlow},

    {LuckyDraw, "luckyDraw", [] { openLuckyDraw(z::kHud); }, freeDrawWaits, sparklingGlow},

    {Garrisons, "garrisons", openGarrisons},

    {FirstRecharge, "firstRecharge", [] { openEvent(ActivityId::FirstRecharge, z::kHud); }},
    {AllianceReward, "allianceReward", openUnionAward},
    {Attacks, "attacks", [] { openIncomingAttacks(z::kHud); }},
};

/// Makes the offer wiggle before a turning light.
void advertise(Node& button) {
    // One round takes 0.1 + 0.1 + 0.1 + 1.5 = 1.8 seconds, the last step being rest. The light
    // turns 90 degrees a second, a full turn in four.
    button.run(
        act::forever({act::rotateTo(0.1f, 5), act::rotateTo(0.1f, -5), act::rotateTo(0.1f, 0), act::delay(1.5f)}));
    button.add(ui::picture("sctbg.png"), centered().z(-1)).run(act::forever(act::rotateBy(1, 90)));
}

}  // namespace

void updateLeftEffect() {
    if (auto* column = Live<EventColumn>::get()) column->updateLeftEffect();
}

void setFirstPayIconVisible(bool visible) {
    if (auto* column = Live<EventColumn>::get()) column->setButtonVisible(FirstRecharge, visible);
}

void setUnionAwardVisible(bool visible) {
    if (auto* column = Live<EventColumn>::get()) column->setButtonVisible(AllianceReward, visible);
}

EventColumn::EventColumn() {
    // The child() lookups below are dereferenced unchecked, so this loop has to run first.
    // updateLeftItemPos takes its slots from the order of the children, hence from the order of
    // the table.
    for (const Entry& entry : kEntries) {
        add(ui::button(fmt::format("leftPic{}.png", static_cast<int>(entry.number)), entry.open),
            atZ(0).tagged(entry.number).named(entry.name));
    }
    Node& attacks = *child(Attacks);
    timeLabel_ = &attacks.add(ui::label({}, font(16).outlined(2).fitted(attacks.width())),
                              at(0.5f, 0.05f, Anchor::Bottom).named("timeLabel"));
    advertise(*child(FirstRecharge));

    const Hero& hero = Hero::getInstance();
    child(FirstRecharge)->setVisible(!hero.getCompleteFirstPay());
    child(AllianceReward)->setVisible(!hero.getRecUnionAward());
    // The two calls above set visibility without any layout, and the countdown poll lays out only
    // on a change, so the first placement has to be made here.
    updateLeftItemPos();
    updateLeftEffect();
    listen({DispatchMsgType::BadgesChanged}, [this] { updateLeftEffect(); });

    const auto followCountdowns = [this] {
        updateBeAttackLabel();
        updateUnionDefendItem();
    };
    // Run once at once, so that the attack and garrison buttons do not wait for the first tick to
    // get their proper state.
    followCountdowns();
    every(kRefreshSeconds, followCountdowns);
}

void EventColumn::setTall(bool tall) {
    tall_ = tall;
    updateLeftItemPos();
}

void EventColumn::setButtonVisible(int number, bool visible) {
    Node* button = child(number);
    // The poll comes through here ten times a second; leaving early on an unchanged state spares
    // the layout. A number without a button is ignored.
    if (!button || button->isVisible() == visible) return;
    button->setVisible(visible);
    updateLeftItemPos();
}

void EventColumn::updateLeftItemPos() {
    const int perColumn = tall_ ? 7 : 5;
    // Only visible buttons use up a slot, which closes the gaps. At five to a column, slot 6 gives
    // column 1, row 1: x is 1.5 widths + 5, y is 1.6 heights.
    int slot = 0;
    for (Node* button : children()) {
        if (!button->isVisible()) continue;
        const int column = slot / perColumn;
        const int row = slot++ % perColumn;
        button->setPosition({static_cast<float>(column) * (button->width() + 5) + button->width() / 2,
                             (1.1f * static_cast<float>(row) + 0.5f) * button->height()});
    }
}

void EventColumn::updateLeftEffect() {
    for (const Entry& entry : kEntries) {
        Node& button = *child(entry.number);
        // The null test comes first because the last one calls through the pointer. During the
        // guide nothing glows.
        if (!entry.waits || Hero::getInstance().isInGuide() || !entry.waits()) {
            button.removeChild("effect");
        } else if (!button.child("effect")) {
            // Reached only when no glow is there yet, so repeated updates do not restart a running
            // animation.
            button.add(entry.glow(), centered().named("effect"));
        }
    }
}

void EventColumn::updateBeAttackLabel() {
    const int seconds = TimeController::getInstence().getMinTimeInBeAttack();
    setButtonVisible(Attacks, seconds > 0);
    if (seconds > 0) timeLabel_->setText(ui::countdownText(seconds));
}

void EventColumn::updateUnionDefendItem() {
    setButtonVisible(Garrisons, !TimeController::getInstence().getUnionGarrisionVector().empty());
}

}  // namespace game::hud
