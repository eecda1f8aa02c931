/*
 * Builds the breeding event's two tabs and its two buttons, and handles the taps. Each goal's cell
 * reads its state and progress from ActivityData through callbacks, and a claim writes back to the
 * same object, so the cells hold no copy of either. The record is fetched from the server once;
 * after that, claims are added to it locally. The breeding button picks a factory, opens it and
 * closes this screen.
 */
#include "events/screens/ActCreateMonsterLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/rules/Offers.h"
#include "events/screens/RecordAcceptLayer.h"
#include "production/MonsterCreateData.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kListBottom = 100;

// Claims the reward of one goal. The callback takes type and level from its own copy of the goal,
// not from the reply, and also adds the claim to the local record, since a record that was already
// fetched is not asked for again.
void getItemCallback(BreedingGoal goal) {
    const auto markReceived = [goal](const Reply&) {
        ActivityData& events = ActivityData::getInstance();
        events.receiveCreateMonster(goal.type, goal.level);
        events.pushRecordData(ActivityData::changeTimeToString(), goal.record());
    };
    claimReward(SocketRequestType::RecActCreateMonster, {{"type", goal.type}, {"level", goal.level}}, markReceived,
                Refusals::OnlyLate);
}

/// The highest factory when both lines are idle or both have an order, else an idle one. Null without any.
BuildingPtr factoryToBreedIn() {
    constexpr BuildingType kFactory = BuildingType::BiologicalFactory;
    const Hero& hero = Hero::getInstance();
    const TimeController& time = TimeController::getInstence();
    const std::size_t orders = time.getMonsterTimeStruVec().size();
    if (orders == 0 || orders == 2) return hero.getCloseToBuild(kFactory);

    // With a single order, this first pick stands only if every factory is busy. The loop does not
    // stop at the first idle factory, so the last idle one wins.
    BuildingPtr chosen = hero.getDataByType(kFactory);
    for (const BuildingPtr& factory : hero.getBuildingByType(kFactory)) {
        if (!time.checkMonsterIsCreating(factory->getCoordinate())) chosen = factory;
    }
    return chosen;
}

}  // namespace

ActCreateMonsterLayer::ActCreateMonsterLayer() : EventScreen(ActivityId::MonsterBreeding) {
    Node& banner = addBanner(panel(), {.illustration = "build8.png", .detailsKey = "L_hdsw"});
    addHelp(banner, {});

    ui::Tabs& tabs = addTabs();
    // The pane builders hold the banner by reference because the lists are laid out against it; it
    // must stay in the panel as long as a builder can run.
    tabs.addPane(tr("P_lqjl"), [this, &banner]() -> Node& {
        ListView& goals = addList(panel(), banner, kListBottom);
        for (const BreedingGoal goal : kBreedingGoals) goals.append(createScrollViewCell(goal));
        return goals;
    });
    tabs.addPane(tr("L_hdxz"), [this, &banner]() -> Node& {
        ListView& rules = addList(panel(), banner, kListBottom);
        rules.append(section("L_hdxz", {{tr("L_hdTips_3")}}, 18));
        return rules;
    });
    tabs.select(0);

    panel().add(ui::line("fengexian.png", kContentWidth), at(0.5f, 0, Anchor::Top).offset(0, kListBottom));
    panel()
        .add(ui::button("secLVbotBn2.png", tr("L_ljjl"), [this] { recordItemCallback(); }),
             at(0.35f, 0.04f, Anchor::Bottom).named("records"))
        .setSilent();
    panel().add(ui::button("secLVbotBn2.png", tr("L_scgw_1"), [this] { createItemCallback(); }),
                at(0.65f, 0.04f, Anchor::Bottom).named("breed"));
}

// Builds the cell of one goal. The heading names the monster one level above the goal, while the
// task names the one to breed: a goal of level 2 is headed by the monster of level 3. The cell's
// name joins type and level, which keeps the names of different goals apart.
NodePtr ActCreateMonsterLayer::createScrollViewCell(BreedingGoal goal) {
    NodePtr cell = box(104);
    cell->setName(fmt::format("goal{}_{}", goal.type, goal.level));
    const Node& icon =
        cell->add(GeneralMethod::getAwardWithIconNumber(goal.rewardKey(), kBreedingReward), at(0.075f, 0.5f));
    const float textWidth = 0.6f * kContentWidth;
    const std::string task = tr("L_sc100g", {{"name", MonsterCreateData::getMonsterName(goal.type, goal.level)}});
    cell->add(ui::column(6, 0,
                         ui::label(MonsterCreateData::getMonsterName(goal.type, goal.level + 1),
                                   font(24).colored(color::kGold).fitted(textWidth)),
                         ui::label(task, font(20).wrapped(textWidth).fitted(0, 50))),
              rightOf(icon, 16));

    const ActivityData& events = ActivityData::getInstance();
    const Node& claim =
        cell->add(rewardButton([&events, goal] { return events.getCreateMonsterState(goal.type, goal.level); },
                               [goal] { getItemCallback(goal); }),
                  at(0.98f, 0.13f, Anchor::BottomRight));
    Label& progress = cell->add(ui::label({}), above(claim, 4));
    followRewards(progress, [&events, &progress, goal] {
        // Breeding may go on past the goal, so the count is capped and the text never shows more
        // than the full goal.
        const int bred = std::min(events.getCreateMonsterNumber(goal.type, goal.level), kBreedingGoal);
        progress.setText(fmt::format("{}/{}", bred, kBreedingGoal));
    });
    return cell;
}

// Opens the record at once if it was fetched before, else asks for it and lets the reply open it.
// The button itself is silent, so the sound is played here for the request.
void ActCreateMonsterLayer::recordItemCallback() {
    if (ActivityData::getInstance().getIsRequsetRecordData()) {
        present<RecordAcceptLayer>(z::kPopup);
    } else {
        playButtonSound();
        request(GameOperateType::CreateMonsterRecord, &ActCreateMonsterLayer::reuqestRecordData);
    }
}

// A refused reply leaves the flag unset, so the next tap asks again. The data must be filled in
// before the popup is presented.
void ActCreateMonsterLayer::reuqestRecordData(const Reply& reply) {
    if (!accepted(reply)) return;
    ActivityData::getInstance().setIsRequsetRecordData(true);
    ActivityData::getInstance().initRecordData(reply["record"]);
    present<RecordAcceptLayer>(z::kPopup);
}

void ActCreateMonsterLayer::createItemCallback() {
    const BuildingPtr factory = factoryToBreedIn();
    // The factory is null when the player has none; the screen then stays open under the toast.
    if (!factory) return toast(tr("L_xjswgc"));
    openBuilding(factory, BuildingView::Function, z::kBuilding);
    remove();
}

}  // namespace game
