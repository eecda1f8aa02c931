/*
 * Keeps the skill levels of the one commander and applies changes to them on the client. Loading
 * builds the full list first and then fills in levels; upgrades and resets change that list, and
 * the battle bonuses are computed from it on demand. Badges are not kept here but read from and
 * taken out of the hero's backpack.
 */
#include "commander/skills/HeroSkillsData.h"

#include <algorithm>

#include "base/Hero.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Tokens.h"

namespace game {
namespace {

/// Far above any hero level, and low enough that no price overflows.
constexpr int kSkillLevelBound = 9999;

}  // namespace

HeroSkillsData& HeroSkillsData::getInstatnce() {
    static HeroSkillsData instance;
    return instance;
}

// The list is filled in type order first, which is what makes `skills_[type - 1]` valid below. If
// a type comes twice, the later row wins.
void HeroSkillsData::initSkillsData(const Json& rows) {
    skills_.clear();
    for (int type = 1; type <= kSkillCount; ++type) skills_.push_back({type, 0, getSkillName(type)});
    for (const Json& row : rows.items()) {
        const int type = row[0].asInt();
        if (isSkillType(type) && row[1].isNumber()) {
            skills_[type - 1].level = std::clamp(row[1].asInt(), 0, kSkillLevelBound);
        }
    }
}

// Looks the type up by value and not by index, so it also works while the list is still empty.
SkillsData HeroSkillsData::getSkillData(int type) const {
    const auto skill = std::ranges::find(skills_, type, &SkillsData::type);
    return skill != skills_.end() ? *skill : SkillsData{};
}

int HeroSkillsData::getSkillLevelByType(int type) const {
    const auto skill = std::ranges::find(skills_, type, &SkillsData::type);
    return skill != skills_.end() ? skill->level : -1;
}

std::string HeroSkillsData::getSkillName(int type) {
    return isSkillType(type) ? tr(skillTextKeys(type).name) : "";
}

std::string HeroSkillsData::getUpgradeDes(int type) {
    return isSkillType(type) ? tr(skillTextKeys(type).upgrade) : "";
}

bool HeroSkillsData::checkMedalEnough(int count) {
    return Hero::getInstance().getDataFromBackpack(kHonourBadgeCode, kHonourBadgeType).number >= count;
}

void HeroSkillsData::upgradeSkill(int type) {
    const auto skill = std::ranges::find(skills_, type, &SkillsData::type);
    if (skill == skills_.end()) return;
    // Taken before the level goes up, since the price depends on the old level: going from 4 to 5
    // costs 5 badges.
    const int price = skillUpgradePrice(skill->level);
    if (!checkMedalEnough(price)) return;

    ++skill->level;
    Hero::getInstance().updateMaterial(kHonourBadgeCode, kHonourBadgeType, price, false);
    toast(tr("L_jnsj", {{"name", skill->name}, {"level", skill->level}}));
}

void HeroSkillsData::resetSkills() {
    for (SkillsData& skill : skills_) skill.level = 0;
}

// At hero level 10 the twelve skills can reach 120 levels together, so 30 levels give 0.25. Hero
// level 0 gives 0 instead of a division by zero.
float HeroSkillsData::getCurrentSkillToMaxPercent() const {
    const double possible = static_cast<double>(Hero::getInstance().getHeroLevel()) * kSkillCount;
    int reached = 0;
    for (const SkillsData& skill : skills_) reached += skill.level;
    return possible > 0 ? static_cast<float>(reached / possible) : 0;
}

void HeroSkillsData::getMonsterAddProperty(std::map<int, float>& attackRates, std::map<int, float>& hpRates,
                                           MonsterProperties& properties) const {
    addSkillBonuses(skills_, attackRates, hpRates, properties);
}

}  // namespace game
