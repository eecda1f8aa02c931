/*
 * Gathers the bonuses of the player's research, skills, genes, buffs and medals into one
 * `Strength`, and feeds it to the formulas that take it as their last argument. The sources add to
 * the same `MonsterBonuses` in turn, each through references to the fields it affects. The three
 * functions after `playerStrength` keep nothing between calls, so a change to any source shows in
 * the next result.
 */
#include "battle/PlayerStrength.h"

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "commander/skills/HeroSkillsData.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "shell/GameConfigData.h"

namespace game {

Strength playerStrength() {
    const Hero& hero = Hero::getInstance();

    // In this order, since the sums are rounded as they grow.
    MonsterBonuses bonuses;
    LabResearchData::getInstance().getMonsterAddProperty(bonuses.attackRates, bonuses.hpRates);
    HeroSkillsData::getInstatnce().getMonsterAddProperty(bonuses.attackRates, bonuses.hpRates, bonuses.properties);
    GeneData::getInstance().getMonsterAddProperty(bonuses.attackRates, bonuses.hpRates, bonuses.armourBreak,
                                                  bonuses.defence);
    hero.getMonsterAddProperty(bonuses.properties);
    const MedalsConfig medals = GameConfigData::getInstance().getFixedMedalsData(hero.getMedalsLevel());
    // A medals row with level 0 or below adds nothing.
    if (medals.level > 0) bonuses.addMedals(medals.proAtk, medals.proHp);

    return {MonsterCreateData::getInstance().getConfigVec(), std::move(bonuses), hero.getTotalArmyNumber()};
}

MonsterStats calculateMonsterProperty(const MonsterStruct& stack) {
    return calculateMonsterProperty(stack, playerStrength());
}

int getMonstersTotalPower(std::span<const PlayerMonsterStruct> army) {
    // The formula takes an `ArmyForm`, so the stacks are converted first.
    return getMonstersTotalPower(armyFormOf(army), playerStrength());
}

std::vector<monsterAtkMax> combatValueMaxData() {
    return strongestArmy(MonsterCreateData::getInstance().getPlayerMonsterVec(), playerStrength());
}

}  // namespace game
