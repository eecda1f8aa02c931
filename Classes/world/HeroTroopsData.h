#pragma once

#include <optional>
#include <span>
#include <vector>

#include "shell/Prelude.h"
#include "world/rules/Army.h"

namespace game {

/// The army that serves a march.
struct MissionTroop {
    Army slots;
    int id = 0;
};

/// The player's armies outside the pool of owned monsters: one for each march, and the defence of the base, which
/// only designates monsters that stay in the pool.
///
/// An id that names no army changes nothing, and no loss takes a slot below 0.
class HeroTroopsData {
public:
    static HeroTroopsData& getInstance();

    static PlayerMonsterStruct named(const MonsterStruct& stack);
    /// An army from its wire form (see `readArmyForm`), with the monsters' names.
    static Army initMissionTroops(const Json& value);
    /// The value of "mineMonster": always six [type, level, count].
    static Json createMonsterFormJson(std::span<const PlayerMonsterStruct> army);

    /// Replaces all armies and marches by those of the login data.
    void initMission(const Json& value);

    /// Empty when no army serves that march.
    std::optional<Army> armyOf(int id) const;
    /// Records the army that has just left the pool on the march `id`.
    void addArmy(int id, const Army& slots);
    /// Leaves `remain[slot]` monsters in each slot and books the others as wounded.
    void updateTasksVec(int id, const std::array<int, kArmySlots>& remain);
    /// Takes a garrison's losses, given in slot order. Books no wounded.
    void deleteMissionDeathArmy(int id, std::span<const MonsterStruct> losses);
    /// The army is home: its monsters rejoin the pool and its march ends.
    void updatePlayerMonster(int id);

    /// Empty until it is first set.
    const std::optional<Army>& defendMonsters() const { return defendMonsters_; }
    void setDefendMonster(const Army& army) { defendMonsters_ = army; }

private:
    MissionTroop* find(int id);

    std::vector<MissionTroop> armies_;
    std::optional<Army> defendMonsters_;
};

}  // namespace game
