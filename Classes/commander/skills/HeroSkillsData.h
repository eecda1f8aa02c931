#pragma once

#include <map>
#include <string>
#include <vector>

#include "commander/rules/Skills.h"
#include "shell/Prelude.h"

namespace game {

/// The levels of the commander's skills: empty until login, then all twelve in type order.
class HeroSkillsData {
public:
    static HeroSkillsData& getInstatnce();

    /// Starts every skill at 0 and applies rows [type, level]; anything else is skipped.
    void initSkillsData(const Json& rows);

    const std::vector<SkillsData>& skills() const { return skills_; }
    /// Type -1 when there is no such skill.
    SkillsData getSkillData(int type) const;
    /// -1 when there is no such skill.
    int getSkillLevelByType(int type) const;
    /// Display texts; empty for an unknown type.
    static std::string getSkillName(int type);
    static std::string getUpgradeDes(int type);

    /// Whether the backpack holds so many honour badges.
    static bool checkMedalEnough(int count);
    /// Applies an upgrade that the server confirmed: takes the badges and tells the player. Does nothing without them.
    void upgradeSkill(int type);
    void resetSkills();

    /// 1 when every skill stands at the hero level.
    float getCurrentSkillToMaxPercent() const;
    /// Adds the bonuses to running totals: the rates are keyed by monster type.
    void getMonsterAddProperty(std::map<int, float>& attackRates, std::map<int, float>& hpRates,
                               MonsterProperties& properties) const;

private:
    HeroSkillsData() = default;

    std::vector<SkillsData> skills_;
};

}  // namespace game
