/*
 * Loads JSON documents into the client's data models, some written by hand and some composed by
 * the sandbox server, and compares what the two sides then hold. `logIn` feeds three of the
 * server's documents to the models, and a test may load more on top. `hero`, `timers`, `monsters`
 * and the `getInstance()` models keep their state between loads, so the order of loads decides
 * what is finally read. `possessions` condenses the hero's record into one JSON array, which makes
 * two moments comparable.
 */
#include "alliance/UnionData.h"
#include "battle/MapData.h"
#include "battle/PlayerStrength.h"
#include "commander/skills/HeroSkillsData.h"
#include "net/AccountRoleOperate.h"
#include "net/account/LoginLayer.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Strength.h"
#include "social/friends/FriendsData.h"
#include "social/mail/MailData.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SandboxWorld.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"

namespace game {
namespace {

using sandbox::Document;
using sandbox::PlayerKind;

// Most tables hold a single row, and the figures looked up mostly differ from table to table, so a
// value taken from the wrong place fails its expectation. The two `buildData` rows end in 0 and
// 75, which makes two buildings but one timer.
constexpr std::string_view kBusyPlayer = R"({
    "addition": {"getPre": 250}, "geneCopyAvailable": true,
    "buildData": [[1, 9, 0, 0], [8, 4, 0, 75]],
    "researchData": [[13, 2, 1, 300, 120]],
    "goodsData": [[4, 3, 6]],
    "createGoodsData": [[11, 1, 2, 3, 1, 3600, 900]],
    "monsterData": [[2, 1, 40, 5]],
    "monsterCreateData": [[12, 1, 1, 10, 0, 1, 20, 8]],
    "monsterUpgradeData": [[13, 1, 2, 5, 1, 50, 30]],
    "skillData": [[3, 7]],
    "buffData": [[5, 600, 2]],
    "regisData": [9, 4, 1, 1, 0, 0, 20],
    "mission": [{"id": 14, "type": 2, "state": 1, "name": "Rook", "remainTime": 44, "totalTime": 60,
                 "army": [[2,1,9], [0,0,0], [0,0,0], [0,0,0], [0,0,0], [0,0,0]]}],
    "beAttack": [[15, 2, "Crow", 10, 20, 90]],
    "garrision": [[16, 2, "Wren", 0, [], 0]],
    "progress": [[1, 2, 4]],
    "battlePower": 1234, "maxArmyNum": 56, "emialNum": 3, "reportNum": 2})";

class Session : public test::PlayerTest {
protected:
    void logIn(sandbox::Player& player) {
        // ASSERT_TRUE returns from the enclosing function when it fails, so this helper has to
        // stay void. The result is passed as the string "0", not as a number.
        ASSERT_TRUE(AccountRoleOperate::resolve_role_completed_data(
            {{"result", "0"}, {"data", player.compose(Document::Role)}}));
        hero.initPersonalData(player.compose(Document::PersonalData));
        // Buffs and equipped genes arrive in a separate document and go to two different models.
        // The account test relies on this step, as it asserts that genes are equipped before it
        // clears them.
        const Json rest = player.compose(Document::DataAfterLogin);
        hero.initHeroBuff(rest["buffValue"]);
        GeneData::getInstance().initEquipedGeneData(rest["gene"]);
    }

    /// Everything in the record that an award can change.
    Json possessions() const {
        // The backpack and monster entries are the ones filled by the award in
        // ClientAndSandboxAgreeOnAnAward: "Goods_2_7" is read back as (7, 2) and "Monster_4_4" as
        // (4, 4). An award of another item goes unnoticed unless its number is added here.
        Json all =
            Json::array({hero.getHeroLevel(), hero.getLevelCurExp(), hero.getVipLevel(), hero.getVipCurExp(),
                         hero.getPrestigeLevel(), hero.getPrestigeExp(), hero.getTotalMedals(), hero.getMedalsLevel(),
                         hero.getHeroGems(), hero.getDataFromBackpack(7, 2).number, monsters.getMonsterNumber(4, 4)});
        for (const ResourceType type : kResourceTypes) all.push(hero.getResNumberByType(type));
        return all;
    }
};

TEST_F(Session, ThePersonalDataFillsEveryModel) {
    // The document holds no prestige level, just 250 under `getPre`. Starting from 1 shows that
    // the 2 expected below was worked out from those points.
    hero.setPrestigeLevel(1);
    hero.initPersonalData(json(kBusyPlayer));

    EXPECT_EQ(hero.getPrestigeLevel(), 2);
    EXPECT_TRUE(hero.getGeneCopyAvailabel());
    // The row [8, 4, 0, 75] is looked up under 800, and its last number is the time.
    EXPECT_EQ(timers.getTime(800), 75);
    EXPECT_EQ(timers.getLabingData().remainTime, 120);
    // The row is [4, 3, 6], but the lookup takes its first two numbers in the opposite order.
    EXPECT_EQ(hero.getDataFromBackpack(3, 4).number, 6);
    EXPECT_EQ(timers.getEffTime(11), 900);
    EXPECT_EQ(monsters.getMonsterNumber(2, 1), 40);
    EXPECT_EQ(timers.getMonsterTime(12), 8);
    EXPECT_EQ(timers.getMonsterReformTime(13), 30);
    EXPECT_EQ(HeroSkillsData::getInstatnce().getSkillLevelByType(3), 7);
    EXPECT_EQ(timers.getGainTime(GainType::IronOutput), 600);
    EXPECT_EQ(hero.getRegisData().price, 20);
    EXPECT_EQ(MissionData::getInstance().getMission(14).name, "Rook");
    EXPECT_EQ(timers.getMinTimeInBeAttack(), 90);
    EXPECT_EQ(timers.getUnionGarrisionData(16).name, "Wren");
    EXPECT_EQ(MapData::getInstance().getBigChapterData().size(), 1u);
    EXPECT_EQ(std::pair(hero.getBattlePower(), hero.getMaxArmyNumber()), std::pair(1234, 56));
    EXPECT_EQ(MailData::getInstance().getNotReadEmailNumber(), 3);
    EXPECT_EQ(MailData::getInstance().getNotReadReportNumber(), 2);
}

TEST_F(Session, ARefreshDoublesNothing) {
    hero.initPersonalData(json(kBusyPlayer));
    // The flag is true after the first load. The number 1 does not count as true, so the second
    // load must actively switch it off instead of keeping the old value.
    hero.initPersonalData(json(kBusyPlayer).set("geneCopyAvailable", 1));

    EXPECT_FALSE(hero.getGeneCopyAvailabel());
    EXPECT_EQ(hero.getResBuildDataVec().size(), 2u);
    // Eight timer lists, filled twice from one-row tables, must still hold one entry apiece. A
    // load therefore replaces the rows of the previous one. The building whose time is 0 adds no
    // entry, although it is among the two buildings above.
    EXPECT_THAT((std::vector{timers.getTimeStructVec().size(), timers.getLabTimeStructVec().size(),
                             timers.getEffTimeSturctVec().size(), timers.getMonsterTimeStruVec().size(),
                             timers.getMonReformTimeStruVec().size(), timers.getMMissionTimeStructVec().size(),
                             timers.getBeAttackInfoVec().size(), timers.getUnionGarrisionVector().size()}),
                testing::Each(1u));
}

TEST_F(Session, AVeteranHasADefenceACampaignAndEvents) {
    test::SandboxWorld server(PlayerKind::Veteran);
    logIn(server.player);
    ActivityData& events = ActivityData::getInstance();
    // Activities are not covered by `logIn`; they come with the chat record and have to be loaded
    // separately before `events` is queried.
    events.setActivityData(server.player.compose(Document::ChatRecord)["activity"]);

    const ArmyForm defence = armyFormOf(HeroTroopsData::getInstance().defendMonsters().value());
    EXPECT_TRUE(hasMonsters(defence));
    // The client's defence must also be available in the sandbox's own pool, so this compares the
    // two sides and not just the client with itself.
    EXPECT_TRUE(server.player.state<sandbox::MonsterPool>().has(defence));
    EXPECT_LE(std::ranges::max(defence, {}, &MonsterStruct::count).count, hero.getTotalArmyNumber());
    // The summary reads chapter, stars, levels passed: 16 levels with three stars each make 48.
    EXPECT_EQ(MapData::getInstance().getBigChapterData().at(0), (ChapterData{1, 48, 16}));
    EXPECT_TRUE(events.isActRunning(ActivityId::Explore));
    EXPECT_EQ(events.getCreateMonsterState(2, 1), RewardState::Receivable);
}

TEST_F(Session, AChangeOfAccountClearsTheModelsButNotTheRecord) {
    test::SandboxWorld server(PlayerKind::Veteran);
    logIn(server.player);
    // Loaded after the login, so the building and backpack figures checked at the end are those of
    // this document: two buildings and six goods.
    hero.initPersonalData(json(kBusyPlayer));
    UnionData::getInstance().initUnionGeneralData(json(R"({"base": [1, 7, "Thorns"]})"));
    FriendsData::getIntence().addFriendsData({"Wren", 16});
    tasks.initNormalTasksData(json("[[2, 1, 1, 0]]"));
    hero.setShowPowerChange(true);
    hero.setFirstComeMetalRank(false);
    // Without these preconditions the checks for emptiness below would also pass on models that
    // had never been filled. The two flags above are likewise set to the opposite of what is
    // expected afterwards.
    ASSERT_TRUE(UnionData::getInstance().hasUnion());
    ASSERT_FALSE(ActivityData::getInstance().getActivityVector().empty());
    ASSERT_FALSE(GeneData::getInstance().getEquipStructByUseFor(1).empty());
    const Json before = possessions();

    hero.changeAccount();

    EXPECT_THAT(posted(), testing::IsEmpty()) << "receivers are gone";
    EXPECT_TRUE(LoginLayer::getInstance());
    EXPECT_FALSE(hero.getShowPowerChange());
    EXPECT_TRUE(hero.getFirstComeMetalRank()) << "the medal ranking may be another server's";
    EXPECT_FALSE(UnionData::getInstance().hasUnion());
    EXPECT_TRUE(ActivityData::getInstance().getActivityVector().empty());
    EXPECT_TRUE(GeneData::getInstance().getEquipStructByUseFor(1).empty());
    EXPECT_TRUE(MapData::getInstance().getBigChapterData().empty());
    EXPECT_EQ(MailData::getInstance().getNotReadEmailNumber(), 0);
    EXPECT_TRUE(tasks.getNormalTasks().empty());
    EXPECT_TRUE(timers.getTimeStructVec().empty());
    EXPECT_TRUE(timers.getBeAttackInfoVec().empty());
    EXPECT_TRUE(FriendsData::getIntence().getFriendsDataVector().empty());

    EXPECT_EQ(possessions(), before);
    // The buildings stay although their timers were emptied above, so the two lists are cleared
    // independently.
    EXPECT_EQ(hero.getResBuildDataVec().size(), 2u);
    EXPECT_EQ(hero.getDataFromBackpack(3, 4).number, 6);
}

TEST_F(Session, ClientAndSandboxAgreeOnAnAward) {
    test::SandboxWorld server(PlayerKind::New);
    logIn(server.player);
    EXPECT_EQ(hero.getNewBieGuide(), NewbieGuideStage::Prologue);

    // `grant` books the award in the sandbox and returns what the client has to add, so both sides
    // apply the same award separately.
    hero.addAward(sandbox::grant(server.player, json(R"({"Exp": 5000, "VipExp": 400, "Prestige": 750, "Medals": 600,
        "Gold": 9, "R_Oil": 70, "R_Infect": 3, "Goods_2_7": 2, "Monster_4_4": 5})")));
    const Json mirrored = possessions();
    // The second login overwrites the client's figures with those composed from the sandbox's
    // record. If the client had added the award differently, the two dumps would differ.
    logIn(server.player);
    EXPECT_EQ(possessions().dump(), mirrored.dump());
}

TEST_F(Session, ClientAndSandboxAgreeOnTheVeteransStrength) {
    test::SandboxWorld server(PlayerKind::Veteran);
    logIn(server.player);

    const MonsterStruct stack{1, 3, 50};
    // The first call relies on the bonuses the client gathered at login, the second on those the
    // sandbox derives from its record.
    EXPECT_EQ(calculateMonsterProperty(stack).BattlePower,
              calculateMonsterProperty(stack, sandbox::strengthOf(server.player)).BattlePower);
    EXPECT_EQ(hero.getTotalArmyNumber(), hero.getMaxArmyNumber());
    EXPECT_TRUE(hero.getResourceCapacity().covers(hero.getHeroData()));
    EXPECT_TRUE(hero.getHeroData().covers(
        BuildingData::getNextUpdateData(BuildingType::CommandCenter, CommandCenterData::getInstance().getLevel() + 1)));
}

}  // namespace
}  // namespace game
