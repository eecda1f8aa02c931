/*
 * Pins the numbers that the rules for genes, skills and chances have to give, mostly as tables of
 * inputs and expected results that one loop runs through. The tests call functions on plain values
 * and share no state, so their order does not matter. A changed formula needs its expected numbers
 * here worked out anew.
 */
#include <gmock/gmock.h>

#include "commander/rules/Commander.h"
#include "commander/rules/Genes.h"
#include "commander/rules/Skills.h"
#include "tests/support/ModelTest.h"

namespace game {
namespace {

using Property = MonsterPropertyType;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

TEST(GeneRules, Strength) {
    const struct {
        int type, quality, level, alterLevel, strength;
    } cases[] = {{1, 1, 0, 0, 8},   {2, 2, 9, 1, 220}, {3, 1, 2, 3, 216}, {4, 3, 0, 10, 1817},
                 {6, 3, 4, 2, 510}, {99, 2, 0, 0, 25}, {1, 4, 5, 5, 0},   {1, -1, 5, 5, 0}};
    // Type 99 still has a strength of 25, but qualities 4 and -1 give 0 in spite of level 5 and
    // alteration 5. In battle quality 4 does count: see the orange gene below.
    for (const auto& c : cases) {
        EXPECT_EQ(initGeneStrength(c.type, c.quality, c.level, c.alterLevel), c.strength) << c.type << ' ' << c.quality;
    }
}

TEST(GeneRules, BattleBonuses) {
    const struct {
        int type, quality, level, alterLevel;
        MonsterProperties bonuses;
    } cases[] = {
        {1, 1, 9, 2, {{Property::Hp, 0.25F}}},
        {2, 2, 3, 1, {{Property::Attack, 0.15F}}},
        {3, 1, 4, 2, {{Property::ArmorBreak, 12}}},
        {4, 4, 9, 10, {{Property::Defence, 9}}},  // Alterations do nothing for an orange gene.
        {5, 2, 3, 1, {{Property::Hp, 0.12F}, {Property::Defence, 7.2F}}},
        {6, 3, 4, 2, {{Property::Attack, 0.26F}, {Property::ArmorBreak, 16.4F}}},
        {7, 1, 0, 0, {{Property::Attack, 0.008F}, {Property::Hp, 0.008F}}},
        {8, 3, 0, 1, {{Property::ArmorBreak, 7.12F}, {Property::Defence, 7.12F}}},
        {1, 5, 3, 3, {{Property::Hp, 0}}},
        {9, 1, 3, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MonsterProperties bonuses = getGenePropertyInBattle(c.type, c.quality, c.level, c.alterLevel);
        // The size goes first, since `operator[]` below adds a zero for a missing property. It
        // also tells type 9, which has no entry at all, from quality 5, whose Hp entry is there
        // but 0.
        ASSERT_EQ(bonuses.size(), c.bonuses.size());
        for (const auto& [property, value] : c.bonuses) EXPECT_FLOAT_EQ(bonuses[property], value);
    }
}

TEST(GeneRules, ComposingAndBreakingDown) {
    const struct {
        int type, quality, chips, yield;
    } cases[] = {{4, 1, 0, 50},   {5, 1, 0, 80},   {1, 2, 3, 300}, {8, 2, 5, 500},
                 {4, 3, 5, 1000}, {5, 3, 8, 1600}, {1, 4, 0, 0},   {9, 2, 0, 0}};
    for (const auto& c : cases) {
        // These two take type and quality in opposite orders, and both are ints, so the compiler
        // does not notice a swap.
        EXPECT_EQ(getChipNeedNumberWhenCompose(c.type, c.quality), c.chips) << c.type << ' ' << c.quality;
        EXPECT_EQ(getGeneAnalysisMatNumber(c.quality, c.type), c.yield) << c.type << ' ' << c.quality;
    }
    // Two alterations of a purple gene took 3 + 6 units of 5, 10 and 50.
    EXPECT_THAT(getAnalGeneMaterial(6, 3, 2), ElementsAre(Pair(1, 27), Pair(2, 54), Pair(3, 270), Pair(4, 1600)));
}

TEST(GeneRules, AlterationPrice) {
    // One unit is 5, 10, 50 and 2500; the rows are 1, 40 and 2 units, as in 40 * 2500 = 100000.
    EXPECT_THAT(getGeneAlterNeed(1, 0), ElementsAre(5, 10, 50, 2500));
    EXPECT_THAT(getGeneAlterNeed(4, 9), ElementsAre(200, 400, 2000, 100000));
    EXPECT_THAT(getGeneAlterNeed(7, 1), ElementsAre(10, 20, 100, 5000));
}

TEST(GeneRules, InfectGivenBackCountsTheRowsFromLevelOne) {
    const GeneUpgradeTable table(json(R"([[2,0,999,1], [2,1,100,1], "junk", [2,2,200,1], [2,3,301,0.5],
                                          [3,1,2000000000,1], [3,2,2000000000,1], [3,3,2000000000,1]])"));
    // The rows of quality 2 from level 1 sum to 100 + 200 + 301 = 601, and half of that, cut to a
    // whole number, is 300. The 999 of level 0 stays out, and level 9 stops at the last row.
    // Quality 3 sums to 6'000'000'000, too much for 32 bits.
    EXPECT_EQ(table.getResourceNumByQualityAndLevel(2, 3, 1), 1300);
    EXPECT_EQ(table.getResourceNumByQualityAndLevel(2, 9, 0), 300);
    EXPECT_EQ(table.getResourceNumByQualityAndLevel(3, 3, 0), 3'000'000'000);
    EXPECT_EQ(table.getGeneConfig(1, 1).quality, -1);
}

TEST(SkillRules, BonusesAddToWhatIsThere) {
    std::map<int, float> attack;
    std::map<int, float> hp{{1, 0.5F}};
    MonsterProperties properties;
    const SkillsData skills[] = {{1, 3}, {4, 7}, {8, 12}, {9, 2}, {13, 9}};
    // Each level is worth 0.01: skill 8 at level 12 gives 0.12 under key 4, and skill 9 at level 2
    // lifts the 0.5 already there to 0.52. Skill 13 adds nothing to any of the three maps.
    addSkillBonuses(skills, attack, hp, properties);
    EXPECT_THAT(attack, ElementsAre(Pair(4, FloatEq(0.12F))));
    EXPECT_THAT(hp, ElementsAre(Pair(1, FloatEq(0.52F))));
    EXPECT_THAT(properties, ElementsAre(Pair(Property::Hit, FloatEq(0.03F)), Pair(Property::Armor, FloatEq(0.07F))));
}

TEST(CommanderRules, EveryWholeRateReadsAsItsOwnPercent) {
    // As a float, 0.29 lies just below 0.29, so cutting its hundredfold in double would give 28.
    // Yet rounding to the nearest is no answer either, as 0.359 must read as 35.
    for (int percent = 0; percent <= 100; ++percent) {
        EXPECT_EQ(wholePercent(static_cast<float>(percent / 100.0)), percent);
    }
    EXPECT_EQ(wholePercent(0.359F), 35);
    EXPECT_EQ(wholePercent(strengthenChance(0.3F, 3)), 45);
}

}  // namespace
}  // namespace game
