#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "production/rules/MonsterPropertyType.h"

/// The commander's twelve skills: their texts, their price and what they add in battle.
namespace game {

inline constexpr int kSkillCount = 12;

constexpr bool isSkillType(int type) {
    return type >= 1 && type <= kSkillCount;
}

struct SkillsData {
    int type = -1;  ///< 1 to `kSkillCount`; -1: no such skill.
    int level = 0;
    std::string name{};
};

struct SkillTextKeys {
    std::string_view name;
    std::string_view upgrade;  ///< What one more level does.
    std::string_view row;      ///< What the skill does now; holds "[level]".
};

/// All empty for a type that does not exist.
SkillTextKeys skillTextKeys(int type);

/// The honour badges that raise a skill from `level` to the next.
constexpr int skillUpgradePrice(int level) {
    return level + 1;
}

/// The honour badges that it took to reach `level`.
constexpr int skillBadgesSpent(int level) {
    return level * (level + 1) / 2;
}

/// Adds a hundredth for each level to running totals: the rates are keyed by monster type.
void addSkillBonuses(std::span<const SkillsData> skills, std::map<int, float>& attackRates,
                     std::map<int, float>& hpRates, MonsterProperties& properties);

}  // namespace game
