/*
 * Stores the army that a player names to defend the base, after checking it, and adds it to the
 * role data sent to the client; veterans start with a ready-made one.
 */
#include "sandbox/world/BaseDefence.h"

#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/production/Monsters.h"

namespace sandbox {
namespace {

constexpr ArmyForm kVeteranDefence{{{1, 2, 60}, {3, 2, 60}, {1, 1, 80}, {2, 2, 40}, {4, 1, 40}, {}}};

Json setDefendArmy(Player& player, const Json& body) {
    const ArmyForm army = readArmyForm(body["mineMonster"]);
    // The pool is only asked whether it has the monsters. None are taken, so they stay free to
    // march.
    if (!fitsSlots(player, army) || !player.state<MonsterPool>().has(army)) return refuse(kBadArmy);
    player.state<BaseDefence>().army = army;
    return {};
}

}  // namespace

void installBaseDefence(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) player.state<BaseDefence>().army = kVeteranDefence;
    });
    registry.onRole(
        [](Player& player, Json& role) { role.set("defendArmy", armyFormJson(player.state<BaseDefence>().army)); });
    registry.on(SocketRequestType::SetDefendArmy, setDefendArmy);
}

}  // namespace sandbox
