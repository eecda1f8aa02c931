#include "sandbox/Features.h"
#include "sandbox/events/Events.h"

namespace sandbox {
namespace {

/// Rewards in each state: received, waiting and out of reach.
EventProgress veteranProgress() {
    return {
        .bestKing = {12},
        .pveRank = {4},
        .rechargedToday = 300,
        .rechargedInTotal = 4200,
        .breeding = {{1, 1, 140, true}, {2, 1, 100}, {3, 1, 65}},
    };
}

}  // namespace

void installEvents(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) player.state<EventProgress>() = veteranProgress();
    });
    registry.onRole(
        [](Player& player, Json& role) { role.set("activity", player.world().state<EventCalendar>().toJson()); });
    registry.onChatRecord(
        [](Player& player, Json& record) { record.set("activity", player.state<EventProgress>().toJson()); });
}

}  // namespace sandbox
