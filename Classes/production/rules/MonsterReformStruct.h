#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/rules/ResourcesData.h"

namespace game {

/// What turning one monster of the level below into this type and level takes.
struct MonsterReformStruct {
    int type = -1;  ///< -1 in the row that stands for no reform.
    int level = 0;
    int needIron = 0;
    int needOil = 0;
    int needCrystal = 0;
    int needVirus = 0;
    int needTime = 0;    ///< Seconds, before bonuses.
    int levelLimit = 0;  ///< The biological factory level that unlocks it.
    std::string name;    ///< Text key.

    ResourcesData cost() const { return {needIron, needOil, needCrystal, needVirus}; }
};

/// Reads "config_upgrade_monster.plist" from `folder`, in the order of the monster table. No file gives no rows.
std::vector<MonsterReformStruct> loadReformTable(const std::string& folder);

/// The row that reaches that monster; one of type -1 and all zeros when there is none.
const MonsterReformStruct& findReform(std::span<const MonsterReformStruct> table, int type, int level);

}  // namespace game
