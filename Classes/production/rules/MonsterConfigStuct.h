#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/rules/ResourcesData.h"
#include "production/rules/MonsterType.h"

namespace game {

/// One monster type at one level. Costs and statistics are those of a single unit.
struct MonsterConfigStuct {
    int type = -1;  ///< -1 in the row that stands for no monster.
    int level = 0;
    int atk = 0;
    int hp = 0;
    int atkType = 0;  ///< 1 to 4: which targets it hits.
    float precision = 0;
    float duck = 0;
    float crit = 0;
    float Armor = 0;
    int atkBreak = 0;
    int defence = 0;
    int needIron = 0;
    int needOil = 0;
    int needCrystal = 0;
    int needVirus = 0;
    int load = 0;
    int buffType = 0;
    float buffValue = 0;  ///< A fraction.
    int needTime = 0;     ///< Seconds, before bonuses.
    int levelLimit = 0;   ///< The biological factory level that unlocks it.
    int provideMedals = 0;
    int repairInfect = 0;
    float repairGold = 0;
    std::string name;  ///< Text key.

    ResourcesData cost() const { return {needIron, needOil, needCrystal, needVirus}; }
};

/// Reads "config_monster.plist" from `folder` (ending in "/"; empty for the search paths), highest level first and
/// within a level highest type first. A missing or damaged file gives no rows.
std::vector<MonsterConfigStuct> loadMonsterTable(const std::string& folder);

/// The row of that monster; one of type -1 and all zeros when there is none.
const MonsterConfigStuct& findMonster(std::span<const MonsterConfigStuct> table, int type, int level);

}  // namespace game
