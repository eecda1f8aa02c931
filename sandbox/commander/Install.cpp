/*
 * Connects the commander features to the registry and prepares new players. A veteran gets a ready
 * stock of genes, chips, materials and skill levels, while other players keep the defaults. Later,
 * skills and worn genes are added to the documents sent to the client, and both feed the monster
 * bonuses when these are asked for. Granted awards reach the gene stock through a fact handler.
 */
#include <array>

#include "production/rules/MonsterType.h"
#include "sandbox/Features.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/commander/Dice.h"
#include "sandbox/commander/GeneDungeon.h"
#include "sandbox/commander/GeneLab.h"
#include "sandbox/commander/GeneStock.h"
#include "sandbox/commander/Profile.h"
#include "sandbox/commander/SkillLevels.h"
#include "sandbox/production/Strength.h"

namespace sandbox {
namespace {

/// Something for every gene screen: worn and spare genes, chips enough and too few, materials for a few alterations.
void stockVeteran(GeneStock& stock) {
    // Wears one health and one attack gene for each monster type, which keeps to the rule of one
    // worn gene per type and useFor.
    for (int useFor = 1; useFor <= kMonsterTypeCount; ++useFor) {
        for (const int type : {kHpGene, kAttackGene}) {
            GeneStruct& gene = stock.addGene(type, useFor == 1 ? kBlueGene : kGreenGene, useFor);
            // Levels fall with the monster type: 8 for the first, 6 for the second. The reference
            // must not be used after the next addGene, which may move the genes.
            gene.level = 10 - 2 * useFor;
            gene.alterLevel = useFor == 1 ? 1 : 0;
            gene.equipFlag = 1;
        }
        stock.addGene(kArmourBreakGene, kGreenGene, useFor);
    }
    stock.addGene(kAttackGene, kPurpleGene, 1).level = 16;
    stock.addGene(kDefenceGene, kBlueGene, 2);
    stock.addGene(kHpAttackGene, kPurpleGene, 3);

    stock.chips = {{{kDefenceGene, kBlueGene, 1}, 7},
                   {{kHpGene, kPurpleGene, 2}, 5},
                   {{kHpDefenceGene, kBlueGene, 3}, 2},
                   {{kAttackArmourBreakGene, kPurpleGene, 4}, 3}};
    stock.materials = {{kSilencerMaterial, 120},    {kPromoterMaterial, 240}, {kResponseMaterial, 1200},
                       {kEnhancerMaterial, 60'000}, {kRepairMaterial, 12},    {kProtectionMaterial, 20}};
}

void startPlayer(Player& player) {
    if (!player.isVeteran()) return;
    stockVeteran(player.state<GeneStock>());
    // Skill types count from 1, hence the index of type - 1: skill type 5 starts at level 8.
    constexpr std::array<int, kSkillCount> kVeteranSkills{6, 4, 5, 4, 8, 6, 5, 3, 7, 5, 4, 2};
    for (SkillsData& skill : player.state<SkillLevels>().skills) skill.level = kVeteranSkills[skill.type - 1];
}

void addSkills(Player& player, Json& document) {
    const auto row = [](const SkillsData& skill) { return Json::array({skill.type, skill.level}); };
    document.set("skillData", Json::arrayOf(player.state<SkillLevels>().skills, row));
}

// Only worn genes go out after login; the full stock is the reply to GetGeneSys.
void addEquippedGenes(Player& player, Json& document) {
    const auto row = [](const GeneStruct& gene) { return gene.toRow(); };
    document.set("gene", Json::arrayOf(player.state<GeneStock>().equipped(), row));
}

// The asker's own bonuses are filled in through a reference. Skills and genes are both given the
// same attack and hp rates, besides the fields that only one of them uses.
void addBonuses(Player& player, const BonusesWanted& wanted) {
    MonsterBonuses& bonuses = wanted.bonuses;
    addSkillBonuses(player.state<SkillLevels>().skills, bonuses.attackRates, bonuses.hpRates, bonuses.properties);
    addGeneBonuses(player.state<GeneStock>().equipped(), bonuses.attackRates, bonuses.hpRates, bonuses.armourBreak,
                   bonuses.defence);
}

}  // namespace

void installCommander(Registry& registry) {
    installProfile(registry);
    installGeneLab(registry);
    installGeneDungeon(registry);
    registry.cheat("dice", [](Player& player, const Json& rolls) {
        // Rolls are appended, so those queued earlier stay ahead of the new ones.
        for (const Json& roll : rolls.items()) player.state<Dice>().fixed.push_back(roll.asDouble());
    });
    registry.onNewPlayer(startPlayer);
    registry.onPersonalData(addSkills);
    registry.onDataAfterLogin(addEquippedGenes);
    registry.onFact<BonusesWanted>(addBonuses);
    // Hears of grants of all sorts. The result is ignored because change returns false for keys
    // that do not concern genes, such as resources.
    registry.onFact<Granted>(
        [](Player& player, const Granted& granted) { player.state<GeneStock>().change(granted.name, granted.amount); });
    registry.on(SocketRequestType::GetGeneSys,
                [](Player& player, const Json&) { return player.state<GeneStock>().toJson(); });
}

}  // namespace sandbox
