/*
 * Sets up the event features and looks after the state that they share. EventCalendar belongs to
 * the world and holds the state of the events, while EventProgress belongs to the player and holds
 * sums and received flags. A new day only marks the player's allowances as due, and composing the
 * next chat record renews them. The event cheat moves an event from state to state and, when its
 * awards open, has the player's rank fixed.
 */
#include "events/rules/Offers.h"
#include "sandbox/Features.h"
#include "sandbox/events/Events.h"

namespace sandbox {
namespace {

/// Rewards in each state: received, waiting and out of reach.
EventProgress veteranProgress() {
    EventProgress progress{
        .rechargedToday = 300,
        .rechargedInTotal = 4200,
        .breeding = {{1, 1, 140, true}, {2, 1, 100}, {3, 1, 65}},
        .breedingRecords = {{"03/03 21:14", BreedingGoal{1, 1}.record()}},
        .explorePrizes = {{"R_Iron", 3000}, {"Goods_4_3", 1}},
    };
    // Rows below level 5 count as received, and the others wait to be claimed.
    for (const AwardData& row : kLevelRoad) progress.levelRoad[row.level] = row.level < 5;
    return progress;
}

/// The client learns of the daily allowances only from the chat record, so they are renewed when it next fetches that:
/// until then both sides agree on what a draw costs.
void describeProgress(Player& player, Json& record) {
    EventProgress& progress = player.state<EventProgress>();
    if (std::exchange(progress.renewalDue, false)) {
        progress.rechargedToday = progress.wishesMade = progress.vipExplores = 0;
        // Index 2, the tier for the total, keeps its flag, just as rechargedInTotal keeps its sum.
        progress.rechargeReceived[0] = progress.rechargeReceived[1] = progress.freeDrawUsed = false;
        progress.exploreFree = true;
    }
    record.set("activity", progress.toJson());
}

void changeEvent(Player& player, const Json& change) {
    const auto id = static_cast<ActivityId>(change["id"].asInt());
    const auto state = static_cast<ActivityState>(change["state"].asInt());
    EventCalendar& calendar = player.world().state<EventCalendar>();
    if (state == ActivityState::Ended) {
        calendar.states.erase(id);
    } else {
        calendar.states[id] = state;
    }
    // The rank is fixed and pushed before updateActivity tells the client that the awards are
    // open.
    if (state == ActivityState::ReceivingAwards) closeRanking(player, id);
    player.push("updateActivity", {{"actId", id}, {"state", state}, {"time", Json::arrayOf(calendar.times)}});
}

}  // namespace

void installEvents(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) player.state<EventProgress>() = veteranProgress();
    });
    registry.onRole(
        [](Player& player, Json& role) { role.set("activity", player.world().state<EventCalendar>().toJson()); });
    registry.onChatRecord(describeProgress);
    registry.onNewDay([](Player& player) { player.state<EventProgress>().renewalDue = true; });
    registry.cheat("event", changeEvent);

    installRankings(registry);
    installGoals(registry);
    installGamesOfChance(registry);
    installGrowthPlan(registry);
    installSignIn(registry);
}

}  // namespace sandbox
