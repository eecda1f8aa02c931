#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace game {

inline constexpr int kArmySlots = 6;

/// So many monsters of one type and level: one slot of an army. An empty slot is all zeros.
struct MonsterStruct {
    int type = 0;
    int level = 0;
    int count = 0;

    bool operator==(const MonsterStruct&) const = default;
};

/// Reads "type-level-count"; any other shape gives zeros.
MonsterStruct stringToMonsterSet(std::string_view text);

/// One set for each [type, level, count] row, however many there are.
std::vector<MonsterStruct> monsterValueToVector(const engine::Json& rows);

/// The [type, level, count] slots of a six-slot army, in order. Slots of another shape leave no gap, and an army of
/// another size gives none.
std::vector<MonsterStruct> battleMonsterValueToVector(const engine::Json& army);

}  // namespace game
