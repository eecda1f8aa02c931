/*
 * Checks whether a player may send an army out and pairs armies with the strength they fight with.
 * Nothing is taken from the monster pool here.
 */
#include "sandbox/battle/PlayerArmy.h"

#include <algorithm>

#include "sandbox/base/Role.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Strength.h"
#include "sandbox/production/Tables.h"
#include "sandbox/tasks/Boosts.h"

namespace sandbox {

bool fitsSlots(Player& player, const ArmyForm& army) {
    // Comparing the largest stack with the capacity covers every slot.
    return std::ranges::max(army, {}, &MonsterStruct::count).count <= slotCapacity(player);
}

bool canField(Player& player, const ArmyForm& army) {
    return hasMonsters(army) && player.state<MonsterPool>().has(army) && fitsSlots(player, army);
}

Combatant combatantOf(Player& player, const ArmyForm& army) {
    const Boosts& boosts = player.state<Boosts>();
    return {army, strengthOf(player), boosts.damageBonus(), boosts.protection()};
}

Combatant wildCombatant(World& world, const ArmyForm& army) {
    // Damage factor and protection keep their defaults of 0.
    return {army, {world.table<ProductionTables>().monsters}};
}

}  // namespace sandbox
