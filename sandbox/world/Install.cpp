#include "sandbox/Features.h"
#include "sandbox/world/BaseDefence.h"
#include "sandbox/world/MapRequests.h"

namespace sandbox {
namespace {

constexpr ArmyForm kVeteranDefence{{{1, 2, 60}, {3, 2, 60}, {1, 1, 80}, {2, 2, 40}, {4, 1, 40}, {}}};

}  // namespace

void installWorld(Registry& registry) {
    installMapRequests(registry);
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) player.state<BaseDefence>().army = kVeteranDefence;
    });
    registry.onRole(
        [](Player& player, Json& role) { role.set("defendArmy", armyFormJson(player.state<BaseDefence>().army)); });
    // TODO(world): list the player's marches
    registry.onPersonalData([](Player&, Json& data) { data.set("mission", Json::array()); });
}

}  // namespace sandbox
