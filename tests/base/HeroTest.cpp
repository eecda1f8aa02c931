/*
 * Follows the player's model through the changes that awards, spending, loading and levelling
 * make. The tests feed it the same kind of JSON arrays and keys as the loading methods read, then
 * look at the hero, the timers, the monsters and the messages posted. Several cases hold broken or
 * extreme entries, because such input must be skipped or bounded and not stop the rest. The
 * fixture supplies the models, and the tests change its tables where they need their own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <tuple>

#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"
#include "shell/Listed.h"
#include "shell/Locallanguage.h"
#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using HeroTest = test::PlayerTest;

TEST_F(HeroTest, PassingLevelEightOpensTheGenes) {
    tables.playerLevels = {{7, 70}, {8, 80}, {9, 90}};
    hero.setHeroLevel(7);
    // With false the experience is stored and no level is paid for, though 500 would cover
    // several.
    hero.setLevelCurExp(500, false);
    EXPECT_THAT(posted(), ElementsAre(DispatchMsgType::LevelChanged));
    EXPECT_EQ(hero.getHeroLevel(), 7);

    // The value replaces the 500 and is not added to it: 155 - 70 - 80 = 5, which leads from level
    // 7 to 9.
    hero.setLevelCurExp(155, true);
    EXPECT_THAT(posted(), Contains(DispatchMsgType::GeneSystemOpened));
    EXPECT_EQ(std::pair(hero.getHeroLevel(), hero.getLevelCurExp()), std::pair(9, 5));
    EXPECT_TRUE(hero.getGeneCopyAvailabel());

    hero.setLevelCurExp(90, true);
    // Level 8 was passed before, so the message must not come again. This works because posted()
    // hands over just what came since it was last called.
    EXPECT_THAT(posted(), Not(Contains(DispatchMsgType::GeneSystemOpened)));
}

TEST_F(HeroTest, EnergyStartsRecoveringOnlyWhenItFallsBelowTheCeiling) {
    // The ceiling is 20. Falling from 25 to 19 crosses it and starts 1800 seconds; 19 to 18 is
    // already below it, and 20 to 20 does not fall.
    for (const auto& [from, to, countdown] : {std::tuple{25, 19, 1800}, {19, 18, 7}, {20, 20, 7}}) {
        hero.setPower(from);
        // Set after the first setPower, so whatever that call did to the countdown is overwritten.
        // A 7 that is still there afterwards shows that the second call left it alone.
        timers.setPowerTime(7);
        hero.setPower(to);
        EXPECT_EQ(timers.getPowerTime(), countdown) << from;
    }
}

TEST_F(HeroTest, AnAwardReachesEveryModel) {
    hero.setPrestigeLevel(1);
    // The last keys are near misses: Goods_27 lacks a number and MedalsX is not Medals. They must
    // change nothing, which the backpack's size of 1 and the 4 medals below confirm.
    hero.addAward(json(R"({"R_Virus": 7, "Gold": 30, "Prestige": 250, "VipExp": 5, "Medals": 4, "Goods_2_7": 2,
        "Monster_3_1": 9, "Buff_5": 2, "Goods_27": 1, "GeneChip_1_2": 1, "MedalsX": 1, "UnionTec": 1})"));

    EXPECT_EQ(hero.getHeroData(), ResourcesData(0, 0, 0, 7));
    EXPECT_EQ(hero.getHeroGems(), 30);
    // 250 prestige at level 1 pays 100 for level 2 and leaves 150.
    EXPECT_EQ(std::pair(hero.getPrestigeLevel(), hero.getPrestigeExp()), std::pair(2, 150));
    EXPECT_EQ(hero.getVipCurExp(), 5);
    EXPECT_EQ(hero.getTotalMedals(), 4);
    EXPECT_EQ(hero.getBackpack().size(), 1u);
    // The key names the type first and then the item, while this getter takes the item first.
    EXPECT_EQ(hero.getDataFromBackpack(7, 2).number, 2);
    EXPECT_EQ(monsters.getMonsterNumber(3, 1), 9);
    // The buff's count of 2 becomes 2 * 3600 seconds of gain time.
    EXPECT_EQ(timers.getGainTime(GainType::IronOutput), 7200);
}

TEST_F(HeroTest, AnAwardIsNamedInOrder) {
    // Items are joined as the language lists them, and no name wraps apart from its count: the spaces do not break,
    // and joiners, which are not seen, hold the characters together.
    const auto seen = [](const std::string& text) { return engine::utf8::withoutFormatCharacters(text); };
    // Oil stays ahead of iron as in the award, although iron would come first in a sorted list.
    // The returned text is the bare list, while the shown one has it set into the template.
    EXPECT_EQ(seen(hero.addAward(json(R"({"R_Oil": 500, "R_Iron": 20})"), "Got [award]!", true)),
              "Oil\u00A0x500, Iron\u00A0x20");
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(seen(shownTexts()[0]), "Got Oil\u00A0x500, Iron\u00A0x20!");
    // An empty award returns an empty text and must not show the template with nothing in it, so
    // the number of shown texts stays at 1.
    EXPECT_EQ(hero.addAward({}, "Got [award]!", true), "");
    EXPECT_EQ(shownTexts().size(), 1u);

    Locallanguage::choose(LanguageType::TraditionalChinese);
    const std::string chinese = seen(hero.addAward(json(R"({"Gold": 100, "Medals": 5})")));
    Locallanguage::choose(LanguageType::English);
    EXPECT_EQ(chinese.find(", "), std::string::npos) << chinese;
    EXPECT_NE(chinese.find("\u00A0x100、"), std::string::npos) << chinese;
    // Records take the names as written.
    EXPECT_EQ(asWritten(namedCount("Iron Boost", 1)), "Iron Boost x1");
}

TEST_F(HeroTest, SpendingTakesOnlyWhatCanBeSpent) {
    hero.initGoodsData(json("[[1, 2, 3]]"));
    // Five are asked of a stack of 3: the stack is used up and leaves the backpack instead of
    // going negative. Experience is not taken at all, while iron and gems do go below zero.
    hero.spendProcess(json(R"({"Goods_1_2": 5, "Exp": 9, "R_Iron": 4, "Gold": 50})"), "rename");

    EXPECT_TRUE(hero.getBackpack().empty());
    EXPECT_EQ(hero.getLevelCurExp(), 0);
    EXPECT_EQ(hero.getHeroData().getIron(), -4);
    EXPECT_EQ(hero.getHeroGems(), -50);
    // The reason given to spendProcess must reach the latest analytics record.
    EXPECT_THAT(host::analytics::records().back().details.dump(), testing::HasSubstr("rename"));
}

// A negative stack once made the lucky draw's price for the missing keys overflow.
TEST_F(HeroTest, AnAwardNeverMakesAStackNegative) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Taking 5 from nothing gives 0, and so does taking two billion from 3. Adding the highest int
    // to 3 stays at that highest value and does not wrap.
    for (const auto& [owned, award, left] :
         {std::tuple{"[]", -5, 0}, {"[[1, 2, 3]]", -2000000000, 0}, {"[[1, 2, 3]]", kMost, kMost}}) {
        hero.initGoodsData(json(owned));
        hero.addAward(json(fmt::format(R"({{"Goods_1_2": {}}})", award)));
        EXPECT_EQ(hero.getDataFromBackpack(2, 1).number, left) << owned << " " << award;
    }
}

TEST_F(HeroTest, AMaterialThatRunsOutStaysInTheBackpack) {
    // Entries are type, item and count. The one with count 0 and the bare 7 are skipped, so a
    // single stack is loaded.
    hero.initGoodsData(json("[[4, 3, 2], [4, 4, 0], 7]"));
    // Takes 5 from a stack of 2, which stops at 0 and keeps its entry, unlike goods that are
    // spent. Item 9 is not owned, and the next call must not create it.
    hero.updateMaterial(3, 4, 5, false);
    hero.updateMaterial(9, 4, 5, false);
    ASSERT_EQ(hero.getBackpack().size(), 1u);
    EXPECT_EQ(hero.getBackpack()[0].number, 0);

    hero.updateMaterial(2, 4, 6, true);
    EXPECT_EQ(hero.getDataFromBackpack(2, 4).number, 6);
}

TEST_F(HeroTest, BuffsRaiseProductionAndMonsters) {
    hero.initHeroBuff(json("[[1, 2], [2, 4], [7, 1], [8, 9]]"));
    hero.updateHeroBuff(7, 20);
    MonsterProperties properties{{MonsterPropertyType::Attack, 1}};
    // Changes the map in place: the attack passed in rises from 1 to 1.1, and armor, which was not
    // in it, is added with 0.5.
    hero.getMonsterAddProperty(properties);

    EXPECT_FLOAT_EQ(hero.getResourceProWithPveBuff(), 0.05f);
    EXPECT_EQ(properties, (MonsterProperties{{MonsterPropertyType::Attack, 1.1f}, {MonsterPropertyType::Armor, 0.5f}}));
}

TEST_F(HeroTest, GrowthPlanStates) {
    hero.setHeroLevel(10);
    hero.setGrowthPlanNotReveice({10, 15});
    // Not having bought the plan comes before the other states, even though level 10 is reached
    // and its reward is still open.
    EXPECT_EQ(hero.growthPlanStateWithLevel(10), GrowthPlanState::NotBought);
    hero.setBuyGrowthPlan(true);
    EXPECT_EQ(hero.growthPlanStateWithLevel(15), GrowthPlanState::Locked);
    EXPECT_EQ(hero.growthPlanStateWithLevel(10), GrowthPlanState::Claimable);
    // The list holds the rewards not yet received, so taking 10 out of it marks that reward as
    // received.
    hero.removeGrowthPlanReceived(10);
    EXPECT_EQ(hero.growthPlanStateWithLevel(10), GrowthPlanState::Received);
    // 15 is still in the list but locked at hero level 10, so nothing is left to claim.
    EXPECT_FALSE(hero.isExistGrowthPlanReceive());
}

TEST_F(HeroTest, ARoleIdCannotLeaveTheWritableFolder) {
    hero.setHeroID("100001");
    EXPECT_EQ(hero.getRoleFilePath("a.json"), files::writablePath() + "100001a.json");
    // The length is given because a plain literal would end at the zero byte and lose the last
    // slash. Slashes and the zero byte are written as percent codes, so the two dots are just part
    // of a file name.
    hero.setHeroID(std::string("../x\0/", 6));
    EXPECT_EQ(hero.getRoleFilePath("a.json"), files::writablePath() + "..%2Fx%00%2Fa.json");
}

TEST_F(HeroTest, BuildingsLoadWithTheirCountdowns) {
    // Type, level, coordinate and seconds left. The entries of type 12 and type 0 and the null are
    // skipped, and the 9 seconds of type 12 start no timer.
    BuildingData::initBuildingData(json("[[1,7,0,120], [5,3,1,0], [5,3,0,0], [12,1,0,9], [0,1,0,0], null]"));

    EXPECT_EQ(hero.getResBuildDataVec().size(), 3u);
    EXPECT_EQ(CommandCenterData::getInstance().getLevel(), 7);
    // The ID is the type times 100 plus the coordinate. The warehouses are loaded with 501 first,
    // and the two getters must tell them apart.
    EXPECT_EQ(hero.getCloseToBuild(BuildingType::Warehouse)->getAutoID(), 501);
    EXPECT_EQ(hero.getDataByType(BuildingType::Warehouse)->getAutoID(), 500);
    EXPECT_EQ(timers.getTimeStructVec().size(), 1u);
    EXPECT_EQ(timers.getTime(100), 120);
}

TEST_F(HeroTest, AFreeSlotKnowsWhichOfItsKindItIs) {
    using enum BuildingType;
    // The slot number alone does not decide: 13 is the second place for one type and the first for
    // another.
    for (const auto& [type, slot, coordinate] : {std::tuple{Warehouse, 6, 0},
                                                 {Warehouse, 11, 1},
                                                 {BiologicalFactory, 1, 0},
                                                 {BiologicalFactory, 13, 1},
                                                 {BioengineeredPlant, 13, 0}}) {
        const BuildingPtr building = Hero::createNewBuilding(type, slot);
        EXPECT_EQ(building->getCoordinate(), coordinate);
        EXPECT_EQ(building->getResData(), BuildingData::getNextUpdateData(type, 1));
    }
    for (const auto type : {CommandCenter, OilFactory, VirusFactory, WarCenter}) {
        // These types have no free slot of this kind, and the result is a null pointer.
        EXPECT_FALSE(Hero::createNewBuilding(type, 1));
    }
}

}  // namespace
}  // namespace game
