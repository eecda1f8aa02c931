#pragma once

#include <map>

namespace game {

/// The battle statistics that research, skills, genes, buffs and medals raise.
enum class MonsterPropertyType { Attack = 1, Hp, Hit, Dodge, Crit, Armor, ArmorBreak, Defence };

/// A bonus for each statistic; one that is missing is 0.
using MonsterProperties = std::map<MonsterPropertyType, float>;

}  // namespace game
