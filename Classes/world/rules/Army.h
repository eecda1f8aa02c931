#pragma once

#include <array>
#include <span>

#include "engine/core/Json.h"
#include "production/rules/PlayerMonsterStruct.h"
#include "shell/rules/MonsterStruct.h"

/// An army is always six slots: 0 to 2 are its front line from top to bottom, 3 to 5 its back line.
namespace game {

/// What an army is set up for.
enum class ForceType {
    ArenaDefence = 0,
    BaseDefence = 1,
    March = 2,
    Story = 4,
    GeneDungeon = 6,
    AllianceDungeon = 7,
    Garrison = 8,
};

/// An army as it travels: an array of six [type, level, count].
using ArmyForm = std::array<MonsterStruct, kArmySlots>;
/// An army as it is shown, with the monsters' names.
using Army = std::array<PlayerMonsterStruct, kArmySlots>;

/// From [type, level, count]. What is no monster reads as an empty slot, and a negative count as 0.
MonsterStruct readMonsterStack(const engine::Json& row);
/// Skips the elements that are no arrays, ignores those beyond the sixth and leaves missing slots empty.
ArmyForm readArmyForm(const engine::Json& rows);
engine::Json armyFormJson(const ArmyForm& army);
/// The first six stacks, filled up with empty slots.
ArmyForm armyFormOf(std::span<const PlayerMonsterStruct> stacks);

/// Whether any slot holds a monster.
bool hasMonsters(const ArmyForm& army);

/// The army, cut down to what the owned stacks can fill: a stored army may name monsters that were lost since. Slots
/// of one kind share its stack, and one that gets nothing keeps its kind.
ArmyForm limitedToOwned(ArmyForm army, std::span<const PlayerMonsterStruct> owned);

}  // namespace game
