/*
 * Checks the production side of the client: the time and cost rules as pure functions, the
 * configuration tables as loaded from files, and the stores for monsters, wounded and research.
 * The rule tests need no player. The others use a fixture that supplies the hero, monsters, lab
 * and timers, fill these from JSON rows shaped like the login data, then give orders and read back
 * counts, prices and list order. One test also builds the cure pane and measures its button texts.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "production/CureTroopsLayer.h"
#include "production/rules/ProductionRules.h"
#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum ResearchType;

// A base with a single building. Its coordinate matters to the rules: a factory at coordinate 1
// gives no speed-up in the creation times below.
std::vector<BuildingValue> only(BuildingType type, int level, int coordinate = 0) {
    return {{.buildingType = type, .level = level, .coordinate = coordinate}};
}

TEST(ProductionRules, TimesAreRoundedUpUnitByUnit) {
    using enum BuildingType;
    EXPECT_EQ(creationTime(60, 1, only(BiologicalFactory, 10), 0, 0.1f, 0.2f), 33);
    // Each unit is rounded up before the multiplication, so five units take 5 x 58 = 290 seconds.
    EXPECT_EQ(creationTime(60, 5, only(BiologicalFactory, 1), 0, 0, 0), 290);
    // With the factory at coordinate 1 neither its level nor the two rates count, which leaves 5 x
    // 60 = 300.
    EXPECT_EQ(creationTime(60, 5, only(BiologicalFactory, 10, 1), 0, 0.1f, 0.2f), 300);
    // The product of 200 billion does not fit an int, so the result stops at the largest int
    // instead of wrapping.
    EXPECT_EQ(creationTime(2'000'000'000, 100, {}, 0, 0, 0), std::numeric_limits<int>::max());

    // Again whole seconds per unit: 126 is 3 x 42 and 480 is 2 x 240. Without a plant the rate of
    // 0.2 has no effect and the time stays 2 x 300.
    EXPECT_EQ(reformTime(100, 3, only(BioengineeredPlant, 20), 0.2f), 126);
    EXPECT_EQ(reformTime(300, 2, only(BioengineeredPlant, 5), 0), 480);
    EXPECT_EQ(reformTime(300, 2, {}, 0.2f), 600);

    EXPECT_EQ(researchTime(3600, only(Laboratory, 10), 0.1f), 2182);
    EXPECT_EQ(researchTime(3600, {}, 0.1f), 3600);
}

TEST(ProductionRules, WoundedAndTheirCure) {
    // The rows without a bonus fit eight tenths of the lost, rounded up: 3 gives 2.4 and so 3, 13
    // gives 10.4 and so 11.
    for (const auto& [lost, bonus, wounded] : {std::tuple{10, 0.0f, 8}, {3, 0.0f, 3}, {13, 0.0f, 11}, {7, 0.05f, 6}}) {
        EXPECT_EQ(woundedOf(lost, bonus), wounded) << lost;
    }
    const MonsterConfigStuct monster{.repairInfect = 100'000, .repairGold = 0.3f};
    // Four cures at 0.3 gems cost 1.2, rounded up to 2. The infect price of 100,000 x 100,000
    // needs more than 32 bits.
    EXPECT_EQ(cureGold(monster, 4), 2);
    EXPECT_EQ(cureInfect(monster, 100'000), 10'000'000'000);
}

TEST(ProductionRules, PropsAreLimitedByInfectAndHonour) {
    const EffectStruct recipe{.needInfect = 300, .needHonor = 2};
    // The scarcer resource decides: 1000 / 300 allows 3 pieces and 9 / 2 allows 4. A resource the
    // recipe does not need sets no limit, so the last case gives 4 with no infect at all.
    EXPECT_EQ(recipe.affordablePieces(1000, 9), 3);
    EXPECT_EQ(recipe.affordablePieces(1000, 0), 0);
    EXPECT_EQ(EffectStruct{.needHonor = 2}.affordablePieces(0, 9), 4);
}

using Production = test::PlayerTest;

TEST_F(Production, RecipesListTheVipOnesFirst) {
    const Json file = json(R"({"Data": [{"Type":1,"Code":2}, {"Type":1,"Code":3}, {"Type":1,"Code":4},
        {"Type":2,"Code":5}, {"Type":2,"Code":6}]})");
    files::write(files::writablePath() + "config_props_create.plist", plist::toXml(file));

    std::vector<std::pair<int, bool>> listed;
    for (const EffectStruct& recipe : loadRecipes(files::writablePath())) {
        listed.emplace_back(recipe.code, recipe.isOfferedWithoutVip());
    }
    // Within the VIP recipes and within the rest, the order is type descending, then code
    // descending.
    EXPECT_EQ(listed, (decltype(listed){{6, false}, {3, false}, {5, true}, {4, true}, {2, true}}));
}

TEST_F(Production, ADamagedCostFileLeavesNoResearchButAMissingOneDoes) {
    const std::string folder = files::writablePath();
    files::write(folder + "config_research_bufflimit.plist", plist::toXml(json(R"({"Data": [{"Type": 1}]})")));
    // The limits alone are enough for one effect while the cost file is absent. Once that file
    // exists but breaks off in mid-array, all effects are withheld and its path is listed as
    // damaged.
    EXPECT_EQ(ResearchTables::load(folder).effects.size(), 1u);
    files::write(folder + "config_research.txt", "[[1, 1,");
    EXPECT_TRUE(ResearchTables::load(folder).effects.empty());
    EXPECT_THAT(files::damagedDocuments(), testing::Contains(folder + "config_research.txt"));
}

TEST_F(Production, TheSampleTablesAreOrderedAndNamed) {
    ASSERT_EQ(monsters.getConfigVec().size(), 16u);
    // Rows run from the highest level down and, within a level, from the highest type down. Level
    // 4 type 4 gives 3 x 4 + 4 = 16 and level 1 type 1 gives 1, so the index falls by one a row.
    int index = 16;
    for (const MonsterConfigStuct& row : monsters.getConfigVec()) {
        EXPECT_EQ((row.level - 1) * 4 + row.type, index--);
        EXPECT_NE(tr(row.name), "");
        // The pattern must match the whole description: one whole-number percentage between spaces
        // and no opening bracket anywhere.
        EXPECT_THAT(monsters.getRelationshipDescription(row.type, row.level),
                    testing::MatchesRegex("[^[]* [0-9]+% [^[]*"));
        // Nothing can be reformed into level 1, so the lookup answers with a row of type -1.
        EXPECT_EQ(MonsterReformData::getInstance().getRefStruct(row.type, row.level).type,
                  row.level > 1 ? row.type : -1);
    }
    EXPECT_EQ(lab.getSortDataVec().size(), 17u);
    for (const auto& research : lab.getSortDataVec()) EXPECT_NE(tr(research.name), "");
    for (const auto& recipe : EffectMakeData::getInstance().getEffectDataVecWithVip()) EXPECT_NE(tr(recipe.name), "");
}

TEST_F(Production, OrdersAreLimitedByResourcesAndSources) {
    const MonsterConfigStuct& zombie = monsters.getConfigStruct(1, 1);
    // Resources for 150 units still give a count of 100, the most that one order takes.
    for (const auto& [units, count] : {std::pair{0, 0}, {1, 1}, {150, 100}}) {
        hero.setHeroData(zombie.cost() * units);
        EXPECT_EQ(MonsterCreateData::getMonsterCreateCount(zombie), count);
        EXPECT_EQ(MonsterCreateData::isResFull(zombie), count > 0);
    }

    const MonsterReformStruct& reform = MonsterReformData::getInstance().getRefStruct(1, 2);
    // Resources for 50 reforms are not enough without source monsters. Seven of type 1 level 1
    // then limit the count to 7.
    hero.setHeroData(reform.cost() * 50);
    EXPECT_FALSE(MonsterReformData::isResFull(reform));
    monsters.updatePlayerMonsterVec(1, 1, 7);
    EXPECT_EQ(MonsterReformData::getMonsterRefCount(reform), 7);
}

TEST_F(Production, TheWoundedAreCuredStackByStack) {
    // A row holds type, level, healthy and wounded. The row with two fields is dropped, while the
    // stack with zero healthy is kept and can take wounded.
    monsters.initPlayerData(json("[[1,4,5,1], [2,4,0,0], [3,1]]"));
    monsters.addRepairNumber(2, 4, 1, 0);
    // There is no stack of type 4, so these nine change nothing; nor does the monster of type 0 on
    // the next line. That is why one message and two stacks are expected.
    monsters.addRepairNumber(4, 4, 9, 0);
    monsters.updatePlayerMonsterVec(0, 1, 5);
    EXPECT_THAT(posted(), ElementsAre(DispatchMsgType::WoundedChanged));
    EXPECT_EQ(monsters.getPlayerMonsterVec().size(), 2u);
    EXPECT_EQ(monsters.getCureAllGold(), 4);  // 1.2 gems each, rounded up for each stack.

    // Curing turns the one wounded of this stack healthy, 5 + 1 = 6, and leaves the other stack's
    // wounded as the whole remaining price.
    monsters.repairMonster(1, 4);
    EXPECT_EQ(monsters.getMonsterNumber(1, 4), 6);
    EXPECT_EQ(monsters.getCureMonsterCount(), 1);
    EXPECT_EQ(monsters.getCureAllInfect(), monsters.getConfigStruct(2, 4).repairInfect);
}

// Walks the tree depth first and appends each button, a parent before its children. The pointers
// are borrowed from the tree, so they hold only while the pane lives.
void collectButtons(Node& node, std::vector<ui::Button*>& found) {
    if (auto* button = dynamic_cast<ui::Button*>(&node)) found.push_back(button);
    for (Node* child : node.children()) collectButtons(*child, found);
}

// The price and the caption on a cure button keep as clear of its rim as a kit button's caption, outlines included: an
// eighth of the width at the right, the outer seventh of the height above and below.
TEST_F(Production, CureButtonTextsKeepClearOfTheRim) {
    monsters.initPlayerData(json("[[1,4,5,0]]"));
    monsters.addRepairNumber(1, 4, 9, 0);
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        // The pane is built anew after each choice of language, so the captions measured are those
        // of that language.
        CureTroopsLayer pane({820, 460});
        std::vector<ui::Button*> buttons;
        collectButtons(pane, buttons);
        ASSERT_EQ(buttons.size(), 4U);  // Cure all and cure this kind, for gems and for infect.
        for (const ui::Button* button : buttons) {
            const Size size = button->size();
            int labels = 0;
            for (const Node* child : button->children()) {
                const auto* text = dynamic_cast<const Label*>(child);
                if (!text) continue;
                ++labels;
                const float outline = text->style().outlineWidth;
                const Rect box = text->box();
                const std::string where = fmt::format("{} on {}", text->text(), button->name());
                // An eighth off the width leaves 0.875, checked as 0.88. A seventh of the height
                // is about 0.143, checked as 0.14 and 0.86, so on a button 100 high the text must
                // lie between 14 and 86.
                EXPECT_LE(box.right() + outline, 0.88f * size.width) << where;
                EXPECT_GE(box.bottom() - outline, 0.14f * size.height - 0.01f) << where;
                EXPECT_LE(box.top() + outline, 0.86f * size.height + 0.01f) << where;
            }
            // Counting the labels also makes sure that the bounds above were really checked on
            // each button.
            EXPECT_EQ(labels, 2) << button->name();
        }
    }
    // The language is chosen through a static call and outlasts the pane, so English is put back
    // for the tests that follow.
    Locallanguage::choose(LanguageType::English);
}

class Laboratory : public test::PlayerTest {
protected:
    // The list is re-sorted as orders change, so the first three rows show what runs, what waits
    // and what follows. It must hold at least three rows.
    std::vector<ResearchType> firstRows() const {
        const auto& rows = lab.getSortDataVec();
        return {rows[0].type, rows[1].type, rows[2].type};
    }
};

TEST_F(Laboratory, LoginQueuesTheCountdownsInTheOrderOfCompletion) {
    // The fourth field is a research's own duration and the fifth the time until it is done. The
    // running one ends in 40 seconds, the next in 40 + 60 = 100 and the last in 100 + 30 = 130, so
    // the countdowns are 40, 60 and 30.
    lab.initPlayerData(json("[[2,5,0,0,0], [4,1,2,30,130], [9,0,2,60,100], [15,3,1,500,40]]"));

    EXPECT_THAT(firstRows(), ElementsAre(Storage, WormAttack, OilOutput));
    std::vector<int> remaining;
    for (const LabTimeStruct& countdown : timers.getLabTimeStructVec()) remaining.push_back(countdown.remainTime);
    EXPECT_THAT(remaining, ElementsAre(40, 60, 30));
}

TEST_F(Laboratory, ALaterOrderWaitsBehindTheRunningOneEvenWithLessTimeReported) {
    lab.createPlayerData(Storage, ResearchState::Running, 1, 100, 100);
    // It is reported done in 30 seconds, before the running one's 100, but the state outranks the
    // time.
    lab.createPlayerData(WormHp, ResearchState::Queued, 1, 20, 30);
    EXPECT_THAT(firstRows(), ElementsAre(Storage, WormHp, IronOutput));

    // Completing the running research moves it out of the first rows and starts the queued one.
    EXPECT_TRUE(lab.updatePlayerDataVec(Storage));
    EXPECT_EQ(lab.getPlayerData(Storage).level, 1);
    EXPECT_EQ(lab.getPlayerData(WormHp).state, ResearchState::Running);
    EXPECT_THAT(firstRows(), ElementsAre(WormHp, IronOutput, ZombieHp));
}

TEST_F(Laboratory, CancellingKeepsTheCompletedLevels) {
    lab.initPlayerData(json("[[1,2,1,50,50], [4,0,2,10,60]]"));
    lab.recoverPlayerData(IronOutput);
    lab.recoverPlayerData(OilOutput);

    EXPECT_EQ(lab.getPlayerData(IronOutput).level, 2);
    EXPECT_EQ(lab.getPlayerData(IronOutput).state, ResearchState::Idle);
    // This research had no completed level to keep, so cancelling removes its entry and the lookup
    // answers with type None.
    EXPECT_EQ(lab.getPlayerData(OilOutput).type, None);
}

TEST_F(Laboratory, BonusesGoToTheirMonsters) {
    lab.initPlayerData(json("[[2,5,0,0,0], [12,3,0,0,0], [1,9,0,0,0]]"));
    std::map<int, float> attack, hp;
    lab.getMonsterAddProperty(attack, hp);
    // Both bonuses come to 0.02 a level: 5 levels give 0.1 and 3 give 0.06. The third row, at
    // level 9, adds to neither map.
    EXPECT_EQ(hp, (std::map<int, float>{{1, 0.1f}}));
    EXPECT_EQ(attack, (std::map<int, float>{{4, 0.06f}}));

    EXPECT_EQ(lab.getCompletePercentInBattlePower(), 0);
    hero.setPrestigeLevel(4);
    EXPECT_EQ(lab.getCompletePercentInBattlePower(), 0.25f);
}

}  // namespace
}  // namespace game
