#pragma once

#include <initializer_list>
#include <vector>

#include "battle/rules/BattleProcessData.h"

/// Small armies and documents for the tests and benchmarks of fights.
namespace game::test {

/// Ten monsters of the first race that deal 1 damage each and outlast any fight.
inline BattleUnit sturdyUnit(AttackKind kind = AttackKind::Single) {
    return {.type = 1, .level = 1, .count = 10, .attack = 1, .hp = 1000, .attackKind = kind};
}

inline BattleSide sideWith(std::initializer_list<int> slots, const BattleUnit& unit = sturdyUnit()) {
    BattleSide side;
    for (const int slot : slots) side.units[slot] = unit;
    return side;
}

/// A document with normal hits for every action that 40 rounds can hold.
inline BattleProcessData uneventful(const BattleSetup& setup) {
    const RecordedAction action{std::vector<HitOutcome>(kArmySlots)};
    BattleProcessData document{setup};
    document.record.assign(kMaxBattleRounds, std::vector(std::size_t{2} * kArmySlots, action));
    return document;
}

/// All sixteen monsters, stronger with each level. The type is also the attack kind and the buff type.
inline std::vector<MonsterConfigStuct> monsterTable() {
    std::vector<MonsterConfigStuct> table;
    for (int type = 1; type <= kMonsterTypeCount; ++type) {
        for (int level = 1; level <= kMonsterLevelCount; ++level) {
            table.push_back({.type = type,
                             .level = level,
                             .atk = 24 * level / type,
                             .hp = 200 * level,
                             .atkType = type,
                             .atkBreak = level,
                             .defence = type,
                             .buffType = type,
                             .buffValue = 0.1f * static_cast<float>(level)});
        }
    }
    return table;
}

}  // namespace game::test
