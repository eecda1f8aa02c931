/*
 * Checks the commander's models, which are genes, gene stages and skills, by feeding them JSON
 * rows as a server would and reading back their state. The models are singletons that refer to one
 * another: a won stage adds to the genes' materials and the hero's experience, and a skill is paid
 * for from the hero's backpack. The fixture therefore resets the shared parts before each test,
 * and tests look at posted messages and shown texts as well as values.
 */
#include "base/Hero.h"
#include "commander/genes/GeneCopyData.h"
#include "commander/genes/GeneData.h"
#include "commander/skills/HeroSkillsData.h"
#include "shell/rules/Tokens.h"
#include "tests/support/ModelTest.h"

namespace game {
namespace {

using Message = DispatchMsgType;
using State = GeneAdvice::State;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

class CommanderModels : public ModelTest {
protected:
    // Brings the hero to level 10 with no experience, infect or badges, whatever an earlier test
    // left. The dungeon and the skills are not reset here, so a test that reads them loads its own
    // rows.
    CommanderModels() {
        genes.clearAllData();
        genes.initGeneConfigData();
        hero.setHeroLevel(10);
        hero.setLevelCurExp(0, false);
        // With false the amount is taken away, so passing the whole current amount leaves none.
        hero.updateInfect(hero.getHeroData().getInfect(), false);
        hero.updateMaterial(kHonourBadgeCode, kHonourBadgeType, badges(), false);
        // Reading the messages also discards them, so that a test sees only those it causes
        // itself.
        posted();
    }

    int badges() const { return hero.getDataFromBackpack(kHonourBadgeCode, kHonourBadgeType).number; }

    std::vector<int> warehouseIds() const {
        std::vector<int> ids;
        for (const GeneStruct& gene : genes.geneVec()) ids.push_back(gene.id);
        return ids;
    }

    Hero& hero = Hero::getInstance();
    GeneData& genes = GeneData::getInstance();
    GeneCopyData& dungeon = GeneCopyData::getInstance();
    HeroSkillsData& skills = HeroSkillsData::getInstatnce();
};

// The bare 5 among the rows is skipped, and gene 4 stays out of the warehouse because its last
// number is not zero, which marks it as equipped. Later genes 4 and 3 change places. Gene 1 rises
// from alter level 7 to 8, hence the 8 in its expected strength of 100, and moves ahead of gene 2.
TEST_F(CommanderModels, TheWarehouseStaysInOrderAsGenesChange) {
    genes.initGeneStructData(json("[[1,1,1,1,7,0,0], [2,2,1,1,2,1,0], 5, [3,3,2,1,0,0,0], [4,4,3,1,0,0,9]]"));
    EXPECT_FALSE(genes.needLoad());
    EXPECT_THAT(warehouseIds(), ElementsAre(3, 2, 1));

    genes.updateAlterLevel(1, false);
    genes.subGeneStrengthenLevel(1, false);
    genes.subGeneStrengthenLevel(2, false);
    EXPECT_THAT(warehouseIds(), ElementsAre(3, 1, 2));
    EXPECT_EQ(genes.getGeneStruct(1).strength, 8 * 5 + 60);
    EXPECT_EQ(genes.getGeneStruct(2).level, 0);

    genes.getDataFromEquipVec(4);
    genes.updateEquipStructs(3);
    EXPECT_THAT(warehouseIds(), ElementsAre(4, 1, 2));
    EXPECT_EQ(genes.getEquipStruct(3, 1).equipFlag, 1);
    EXPECT_FLOAT_EQ(genes.getAddPropertyByUseFor(1).armourBreak, 0.75F);
    EXPECT_EQ(genes.getAddPropertyByUseFor(2).armourBreak, 0);
}

// Equipped genes sent on their own count only while nothing has been loaded: gene 2 is not found
// at first, and is taken once the data has been cleared. Even then the full load is still needed.
TEST_F(CommanderModels, GenesSentAtLoginNeverReplaceLoadedOnes) {
    genes.initGeneStructData(json("[[1,1,1,1,0,0,1]]"));
    genes.initEquipedGeneData(json("[[2,2,1,1,0,0,1]]"));
    EXPECT_EQ(genes.getEquipStruct(2).id, -1);

    genes.clearAllData();
    // Levels far out of range are cut to the maximum; the strength must stay positive, where
    // multiplying two thousand million by 5 would overflow an int.
    genes.initEquipedGeneData(json("[[2,2,1,1,2000000000,2000000000,1]]"));
    EXPECT_EQ(genes.getEquipStruct(2).alterLevel, kMaxAlterLevel);
    EXPECT_GT(genes.getEquipStruct(2).strength, 0);
    EXPECT_TRUE(genes.needLoad());
}

// A gene takes three chips, so 9 become 6. Two more genes use those up, and a stack that is gone
// reads as type -1. The 100 chips of the other row do not make composing possible.
TEST_F(CommanderModels, ComposingUsesUpChips) {
    genes.initGeneChipData(json("[[1,2,1,9], [5,4,1,100]]"));
    EXPECT_TRUE(genes.canGeneCompose());
    genes.syntheticGene(json("[10,1,2,1]"));
    EXPECT_EQ(genes.getCurrentChip(1, 2, 1).number, 6);
    EXPECT_THAT(posted(), ElementsAre(Message::GeneChipsChanged, Message::GenesChanged));

    // The third row finds its stack used up, so it makes nothing and is not counted as made.
    const auto made = genes.syntheticGene(json("[[11,1,2,1], [12,1,2,1], [13,1,2,1]]"));
    EXPECT_THAT(made, ElementsAre(Field(&GeneStruct::id, 11), Field(&GeneStruct::id, 12)));
    EXPECT_THAT(warehouseIds(), ElementsAre(10, 11, 12));
    EXPECT_EQ(genes.getCurrentChip(1, 2, 1).type, -1);
    EXPECT_FALSE(genes.canGeneCompose());
}

// Of the three genes with a 2 in third place, gene 3 is equipped and left out. The chips with a 2
// in second place number 3 + 4 = 7, and 7 × 100 is 700.
TEST_F(CommanderModels, BreakDownTotalsLeaveEquippedGenesOut) {
    genes.initGeneSystem(json(R"({"gene": [[1,1,2,1,0,1,0], [2,5,2,1,0,0,0], [3,2,2,1,0,5,1], [4,1,1,1,0,0,0]],
                                  "geneChip": [[1,2,1,3], [2,2,1,4], [1,3,1,1]]})"));
    EXPECT_EQ(genes.getAllGeneAnalysisMatNumber(2), 800);
    EXPECT_EQ(genes.getAllGeneAnalysisInfect(2), 1000);
    EXPECT_EQ(genes.getAllChipAnalysisMatNumber(2), 700);
}

// Id -1 means that there is no gene to advise on. Infect alone is lacking for the upgrade at
// first, as adding just the needed amount makes it possible.
TEST_F(CommanderModels, AdviceFindsAnyGeneThatCanBeImproved) {
    EXPECT_EQ(genes.getGeneUpgradeState().gene.id, -1);
    genes.initGeneSystem(json(R"({"gene": [[1,2,1,2,0,0,1], [2,1,1,3,10,1,1]],
                                  "material": {"1": 5, "2": 10, "3": 50, "4": 2500, "5": 6}})"));
    EXPECT_EQ(genes.getGeneUpgradeState().state, State::CannotAfford);
    EXPECT_EQ(genes.getGeneUpgradeState().gene.id, 2);
    hero.updateInfect(genes.getGeneConfig(1, 0).needInfect, true);
    EXPECT_EQ(genes.getGeneUpgradeState().state, State::Possible);

    EXPECT_EQ(genes.getGeneAlterState().state, State::Possible);
    genes.subGeneMaterial(1, 0, true);
    EXPECT_EQ(genes.getGeneAlterState().state, State::CannotAfford);
    EXPECT_EQ(genes.getGeneMaterialNumber(kEnhancerMaterial), 0);
    EXPECT_EQ(genes.getGeneMaterialNumber(kRepairMaterial), 1);

    // Two slots are open at level 10, and none at level 7.
    EXPECT_FLOAT_EQ(genes.getGeneUpgradeCompletePercent(), 0.5F);
    EXPECT_FLOAT_EQ(genes.getGeneAlterCompletePercent(), 0.05F);
    // With no slot open there is nothing to take a share of, and the answer must be 0 and not a
    // NaN.
    hero.setHeroLevel(7);
    EXPECT_EQ(genes.getGeneUpgradeCompletePercent(), 0);
}

TEST_F(CommanderModels, EveryCodeHasItsText) {
    // Runs past both ends of each range, since an unknown code must give an empty text.
    for (int code = -1; code <= 13; ++code) {
        EXPECT_EQ(GeneData::getGeneName(code).empty(), code < 1 || code > 8);
        EXPECT_EQ(GeneData::getMaterialName(code).empty(), code < 1 || code > 6);
        EXPECT_EQ(GeneData::getGeneQuality(code).empty(), code < 1 || code > 4);
        EXPECT_EQ(GeneData::getChipQuality(code).empty(), code < 1 || code > 4);
        EXPECT_EQ(HeroSkillsData::getSkillName(code).empty(), !isSkillType(code));
        EXPECT_EQ(HeroSkillsData::getUpgradeDes(code).empty(), !isSkillType(code));
    }
    // An attack bonus is a fraction shown as a percentage, while armour break is shown as it
    // stands.
    EXPECT_EQ(GeneData::getMonsterPropertyDes(MonsterPropertyType::Attack, 0.26F), "Attack bonus: 26.00%");
    EXPECT_EQ(GeneData::getMonsterPropertyDes(MonsterPropertyType::ArmorBreak, 16.4F), "Armour break: 16.40");
}

// All eleven stages exist though one row is sent, and a second load changes nothing. The lost
// fight gives no material, so the two counted at the end come from the win. Its gene is not given,
// because materials came with it. A win with 2 stars leaves the better 3 in place.
TEST_F(CommanderModels, AWonStageClosesAndDropsOneKindOfThing) {
    dungeon.initCopyData(json("[[1,3,1,1]]"));
    dungeon.initCopyData(json("[[1,0,0,0]]"));
    ASSERT_EQ(dungeon.copyVec().size(), 11U);
    EXPECT_EQ(dungeon.copyVec().back().id, 11);

    dungeon.updateAtkJsonData(json(R"({"win": 0, "material": [2]})"), 1);
    EXPECT_TRUE(dungeon.getGeneCopyData(1).canAtk);

    dungeon.updateAtkJsonData(json(R"({"win": 1, "star": 2, "Exp": 5, "material": [2,2], "gene": [[7,1,1,1]]})"), 1);
    EXPECT_EQ(dungeon.getGeneCopyData(1).star, 3);
    EXPECT_FALSE(dungeon.getGeneCopyData(1).canAtk);
    EXPECT_EQ(hero.getLevelCurExp(), 5);
    EXPECT_EQ(genes.getGeneMaterialNumber(2), 2);
    EXPECT_TRUE(genes.geneVec().empty());
    EXPECT_THAT(posted(), Contains(Message::GeneCopyChanged));
}

// Stage 1 stays closed because its row says so, and level 11 is enough for stage 2 but not for
// stage 3.
TEST_F(CommanderModels, ALevelUpOpensTheNextStageOnly) {
    dungeon.initCopyData(json("[[1,3,0,0]]"));
    EXPECT_FALSE(dungeon.getGeneCopyData(2).canAtk);
    hero.setHeroLevel(11);
    EXPECT_FALSE(dungeon.getGeneCopyData(1).canAtk);
    EXPECT_TRUE(dungeon.getGeneCopyData(2).canAtk);
    EXPECT_FALSE(dungeon.getGeneCopyData(3).canAtk);
}

// Stages 1 and 2 can be swept, and only one of them costs energy. Stage 3 is closed, and stage 4
// has only two stars. The reset opens stage 3 as well, which makes three, all free.
TEST_F(CommanderModels, ASweepCostsEnergyOnlyForTheStagesThatItClears) {
    hero.setHeroLevel(17);
    dungeon.initCopyData(json("[[1,3,1,1], [2,3,0,1], [3,3,0,0], [4,2,1,1]]"));
    EXPECT_EQ(dungeon.getCanAtkCopy(), 2);
    EXPECT_EQ(dungeon.getSweepUsePower(), 1);

    // Unlike the reply to a single win above, this one gives its chip and its gene together.
    dungeon.analysisSweepData(json(R"({"wipeOut": [1,2], "chip": [[1,2,3]], "gene": [[7,1,1,1]], "material": [4]})"));
    EXPECT_EQ(dungeon.getCanAtkCopy(), 0);
    EXPECT_EQ(genes.getCurrentChip(1, 2, 3).number, 1);
    EXPECT_THAT(warehouseIds(), ElementsAre(7));

    dungeon.resetCopy();
    EXPECT_EQ(dungeon.getCanAtkCopy(), 3);
    EXPECT_EQ(dungeon.getSweepUsePower(), 0);
    EXPECT_FALSE(dungeon.getGeneCopyData(5).canAtk);
}

// The later row for skill 3 replaces the earlier, so it starts at level 9, and malformed rows are
// passed over. The next level costs 10 badges: with 9 nothing changes and no text appears, and the
// tenth lets it rise and uses them all.
TEST_F(CommanderModels, ASkillRisesOnlyWithItsBadges) {
    skills.initSkillsData(json(R"([[3,5], [3,9], [14,2], [1], "junk", [2,3]])"));
    EXPECT_FLOAT_EQ(skills.getCurrentSkillToMaxPercent(), 0.1F);

    hero.updateMaterial(kHonourBadgeCode, kHonourBadgeType, 9, true);
    skills.upgradeSkill(3);
    EXPECT_EQ(skills.getSkillLevelByType(3), 9);
    EXPECT_TRUE(shownTexts().empty());

    hero.updateMaterial(kHonourBadgeCode, kHonourBadgeType, 1, true);
    skills.upgradeSkill(3);
    EXPECT_EQ(skills.getSkillLevelByType(3), 10);
    EXPECT_EQ(badges(), 0);
    EXPECT_THAT(shownTexts(), ElementsAre("Critical rose to level 10."));
}

}  // namespace
}  // namespace game
