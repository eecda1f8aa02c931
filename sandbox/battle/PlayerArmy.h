#pragma once

#include "sandbox/Player.h"
#include "sandbox/battle/Fight.h"

// A player's monsters on their way into a fight, and out of it.
namespace sandbox {

/// Whether no slot holds more than the player may command.
bool fitsSlots(Player& player, const ArmyForm& army);
/// Whether the army has monsters, all of them at home, and no slot over its capacity.
bool canField(Player& player, const ArmyForm& army);
/// The army with all the player's bonuses and running boosts.
Combatant combatantOf(Player& player, const ArmyForm& army);
/// An army of the computer's, as strong as the monster table says.
Combatant wildCombatant(World& world, const ArmyForm& army);

}  // namespace sandbox
