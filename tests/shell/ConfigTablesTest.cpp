#include <gmock/gmock.h>

#include <set>

#include "engine/storage/Plist.h"
#include "shell/Awards.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class Config : public test::DeviceTest {
protected:
    static void write(const std::string& name, std::string_view text) {
        const bool isPlist = name.ends_with(".plist");
        files::write(files::writablePath() + name, isPlist ? plist::toXml(Json::parse(text).value()) : text);
    }
    static ConfigTables loadWritten() { return ConfigTables::load(files::writablePath()); }

    const ConfigTables& sample = GameConfigData::getInstance();
};

TEST_F(Config, DamageCostsOnlyTheRowOrTableThatHasIt) {
    write("config_building.txt", R"([[1,1,10,20,30,40,1.5,2], 7, [1,2,3], {"a":1}, [2,1,"5",null,0,0,0,0]])");
    write("config_union_shop.txt", "[[1,");
    write("config_spend_check.txt", R"({"level":1,"spend":5})");
    write("config_medals.plist", R"({"Other":{}})");
    write("config_exp_level.plist", R"({"MaxLevel":10,"Player":{"10":{"upgradeNeedExp":9},"2":{},"11":{}}})");
    const auto tables = loadWritten();

    ASSERT_EQ(tables.buildings.size(), 2u);
    EXPECT_EQ(tables.getFixedBuildData(BuildingType::CommandCenter, 1).propertyA, 1.5f);
    EXPECT_EQ(tables.getFixedBuildData(BuildingType::CommandCenter, 2).needIron, 5) << "the last row";
    EXPECT_EQ(tables.getFixedUnionGoodsData(1).id, -1);
    EXPECT_EQ(tables.getFixedCheckSpendData(1).level, -1);
    EXPECT_EQ(tables.getFixedMedalsData(1'000, 50, true).level, -1);
    EXPECT_EQ(tables.getFixedLevelVipData(3).waitNum, 0);
    EXPECT_EQ(tables.getFixedPlayerExpLevelData(11).level, 0);
    EXPECT_EQ(tables.getFixedPlayerExpLevelData(11).upgradeNeedExp, 9);
}

TEST_F(Config, TheMedalRankIsTheLastOneMetInARow) {
    write("config_medals.plist", R"({"Datas":{"10":{"NeedMedals":2000000}, "1":{"NeedMedals":10},
        "2":{"NeedMedals":100,"NeedLevel":5}, "3":{"NeedMedals":2000000}}})");
    const auto tables = loadWritten();
    EXPECT_EQ(tables.getFixedMedalsData(9, 50, true).level, -1);
    EXPECT_EQ(tables.getFixedMedalsData(150, 5, true).level, 2);
    EXPECT_EQ(tables.getFixedMedalsData(5'000'000'000, 4, true).level, 1);
    EXPECT_EQ(tables.getFixedMedalsData(5'000'000'000, 5, true).level, 3);
    EXPECT_EQ(tables.getFixedMedalsData(5'000'000'000, 5, false).level, 10);
}

TEST_F(Config, ForbiddenWordsMatchByteForByte) {
    write("config_blackword.txt", "rot__ _" + std::string(50'000, 'x') + "_last_");
    const auto tables = loadWritten();
    EXPECT_TRUE(tables.checkStringHaveBlackWord("carrots", true));
    EXPECT_TRUE(tables.checkStringHaveBlackWord("blast", true));
    EXPECT_FALSE(tables.checkStringHaveBlackWord("Rot on", true));
    EXPECT_TRUE(tables.checkStringHaveBlackWord("Rot on", false));
}

TEST(AwardTexts, MalformedItemsAreSkipped) {
    constexpr std::string_view kText = "R_Oil=5++Gold+a=1=2+Exp=x+R_Oil= 7";
    EXPECT_THAT(awardStringToList(kText), ElementsAre(Pair("R_Oil", 5), Pair("Exp", 0), Pair("R_Oil", 7)));
    EXPECT_THAT(awardStringToMap(kText), ElementsAre(Pair("Exp", 0), Pair("R_Oil", 7)));
    EXPECT_THAT(unReadJsonToResourceMap({{"virus", "12"}, {"gold", "1"}}), ElementsAre(Pair(ResourceType::Virus, 12)));
}

TEST(ArmyValues, EmptySlotsLeaveNoGap) {
    const auto read = [](const char* text) { return battleMonsterValueToVector(Json::parse(text).value()); };
    EXPECT_THAT(read("[[1,2,30],[],[3,1,5],0,[],[]]"), ElementsAre(MonsterStruct{1, 2, 30}, MonsterStruct{3, 1, 5}));
    EXPECT_TRUE(read("[[1,2,30],[],[],[],[]]").empty());
    EXPECT_EQ(stringToMonsterSet("1-2"), MonsterStruct{});
}

TEST_F(Config, TheSampleTablesAreWhole) {
    for (int level = 1; level <= 50; ++level) {
        EXPECT_GT(sample.getFixedPlayerExpLevelData(level).upgradeNeedExp, 0);
        EXPECT_EQ(sample.getFixedCheckSpendData(level).level, level);
        EXPECT_GT(sample.getFixedCaptainUpgradeData(level).value, 0);
    }
    // A warehouse protects by its next level's row, which at the top level is the table's last.
    EXPECT_EQ(sample.getFixedBuildData(BuildingType::Warehouse, 51).type, BuildingType::Warehouse);
    EXPECT_EQ(sample.getFixedUnionCopyData(5, 5).pairs.size(), 6u);
    EXPECT_EQ(sample.getFixedMedalsData(0, 1, true).level, 1);
    EXPECT_EQ(sample.vipLevels.size(), 11u);
    for (const auto& vip : sample.vipLevels) EXPECT_NE(tr(vip.privilegeKey), "");
    EXPECT_NE(tr(sample.getFixedPveBuffData(7, 2).effectDesc), "");

    std::set<std::string> reachable{""};
    for (const auto& task : sample.planMissions) {
        EXPECT_TRUE(reachable.contains(task.limitMission)) << task.limitMission;
        EXPECT_TRUE(reachable.insert(fmt::format("{}_{}_{}", task.typeA, task.typeB, task.code)).second);
    }
}

TEST_F(Config, EverySampleAwardHasANameAndEveryItemADescription) {
    std::set<std::string> keys;
    const auto collect = [&](const auto& awards) {
        for (const auto& award : awards) keys.insert(award.first);
    };
    for (const auto& task : sample.planMissions) collect(task.award);
    for (const auto& day : sample.registrations) collect(day.award);
    for (const auto& day : sample.sevenDays) collect(day.awards);
    for (const auto& offer : sample.unionShopData) keys.insert(offer.award);
    for (const auto& goods : sample.goods) {
        const std::string key = *keys.insert(goodsKey(goods.type, goods.id)).first;
        EXPECT_THAT(GeneralMethod::getAwardDescribe(key), testing::AllOf(Not(""), Not(HasSubstr("[")))) << key;
    }
    for (const auto& key : keys) {
        EXPECT_NE(GeneralMethod::getAwardName(key), "") << key;
        EXPECT_NE(GeneralMethod::getAwardPicName(key), "secLVicon-01.png") << key;
    }
}

}  // namespace
}  // namespace game
