#pragma once

#include <span>
#include <vector>

#include "battle/rules/BattlePower.h"

/// The power formulas, applied to the player's present research, skills, genes, buffs and medals.
namespace game {

/// Gather it once to rate many stacks.
Strength playerStrength();

MonsterStats calculateMonsterProperty(const MonsterStruct& stack);
/// Of the first six stacks; 0 for an empty army.
int getMonstersTotalPower(std::span<const PlayerMonsterStruct> army);
/// The strongest army that the owned monsters allow: at most six slots, strongest first.
std::vector<monsterAtkMax> combatValueMaxData();

}  // namespace game
