/*
 * Checks the models behind the campaign map and the arena, and the small rules for star boxes,
 * countdowns and prices. Models are fed with replies or JSON and then asked what they kept, which
 * shows what is applied, refused or ignored. `MapData`, `MonsterCreateData` and `Hero` are shared
 * singletons, so the tests that fill the first two also reset them. `WarfareData` is a local
 * object that starts without an army or a rank.
 */
#include <gmock/gmock.h>

#include "base/Hero.h"
#include "battle/MapData.h"
#include "battle/WarfareData.h"
#include "net/Reply.h"
#include "production/MonsterCreateData.h"
#include "tests/support/ModelTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Campaign : public ModelTest {
protected:
    // googletest builds a new fixture for each test, so `map` is bound again after this deletion.
    // It must not be used once TearDown has run.
    void TearDown() override { MapData::deleteMapData(); }

    MapData& map = MapData::getInstance();
};

TEST_F(Campaign, OnlyAFirstWinCountsAsALevelPassed) {
    // The document's order is chapter, levels, stars, while `ChapterData` has chapter, stars,
    // levels: [1, 2, 4] becomes {1, 4, 2}. The details saved next agree with it, since 3 + 1 stars
    // on two levels make 4.
    map.initBigChapterData(Json::parse("[[1, 2, 4]]").value());
    map.saveAllSamllMapData({.levels = {{1, 3}, {2, 1}}, .chapter = 1});
    map.saveAllSamllMapData({.chapter = 2});

    const struct {
        int chapter, level, stars;
        ChapterData summary;
    } wins[]{
        {1, 1, 2, {1, 4, 2}},  // Worse than before.
        {1, 2, 3, {1, 6, 2}},  // Better.
        {1, 3, 1, {1, 7, 3}},
        {2, 1, 2, {2, 2, 1}},
    };
    // Two stars on level 1 leave its three in place. Level 2 rises from one star to three, so the
    // sum goes from 4 to 6 with still two levels passed. Level 3 is new and adds to both. The win
    // in chapter 2 appends a summary, which is why `back()` then shows that chapter.
    for (const auto& win : wins) {
        map.recordVictory(win.chapter, win.level, win.stars);
        EXPECT_EQ(map.getBigChapterData().back(), win.summary) << &win - wins;
    }

    // An empty document clears the summaries but not the stars per level, which still add up to 3
    // + 3 + 1.
    map.initBigChapterData({});
    EXPECT_TRUE(map.getBigChapterData().empty());
    EXPECT_EQ(map.getSamllMapStar(1), 7);
}

TEST_F(Campaign, KeepsOnlyASuccessfulLevelInfo) {
    // Here success is the code -1, and 0 is a refusal. The rank board further down accepts 0, so
    // the code cannot be judged without knowing the request.
    EXPECT_FALSE(map.updataMapStageData(Reply("{"), 1, 2));
    EXPECT_FALSE(map.updataMapStageData(Reply(R"({"backCode": 0})"), 1, 2));
    EXPECT_FALSE(map.getIsMapStageData(1, 2));

    // The army has seven rows, of which six are kept, and one of the four `maybeGet` entries
    // survives.
    const Reply info(R"({"backCode": -1, "army": [[2,1,9], [], [], [], [], [], [1,1,1]],
        "award": {"Exp": 30, "Prestige": 4}, "maybeGet": ["Goods_3_12", "Goods_3", "R_Iron", 5]})");
    EXPECT_TRUE(map.updataMapStageData(info, 1, 2));
    const MapStageInfoData stage = map.getMapStageData(1, 2);
    EXPECT_EQ(std::pair(stage.exp, stage.prestige), std::pair(30, 4));
    EXPECT_EQ(stage.army.size(), 6u);
    EXPECT_EQ(stage.army[0].count, 9);
    EXPECT_EQ(stage.maybeGet.size(), 1u);
    // Swapped arguments must not find the level stored under (1, 2).
    EXPECT_FALSE(map.getIsMapStageData(2, 1));
}

TEST(StarBox, HoldsItemsOrABuff) {
    // The two numbers in an item's name are stored in the order they appear, 3 and 12. For a buff
    // they change places, 7_2 becoming 2 and 7, and the item fields stay 0.
    EXPECT_EQ(readStarBox(Json::array({16, "Goods_3_12", 2})), (MapAwardData{16, 2, 3, 12}));
    EXPECT_EQ(readStarBox(Json::array({48, "Pve_Buff_7_2", 1})), (MapAwardData{48, 1, 0, 0, 2, 7}));
}

TEST(ArenaRules, CountdownsAndPrices) {
    const struct {
        int seconds;
        std::string coolDown;
        std::string settlement;
        // One gem per full ten seconds: 9 seconds are free, 65 cost 6 and 3909 cost 390. The
        // cool-down lets its minutes run past 59, so 3909 seconds read "65:09", while the
        // settlement splits off hours. Negative times count as 0, and at 0 the settlement drops
        // its hours too.
        int gems;
    } cases[] = {
        {0, "00:00", "00:00", 0},       {9, "00:09", "00:00:09", 0},      {65, "01:05", "00:01:05", 6},
        {600, "10:00", "00:10:00", 60}, {3909, "65:09", "01:05:09", 390}, {360000, "6000:00", "100:00:00", 36000},
        {-15, "00:00", "00:00", 0},
    };
    for (const auto& [seconds, coolDown, settlement, gems] : cases) {
        EXPECT_EQ(coolDownText(seconds), coolDown);
        EXPECT_EQ(settlementText(seconds), settlement);
        EXPECT_EQ(coolDownPrice(seconds), gems) << seconds;
    }
    EXPECT_TRUE(canBuyChallenge(6, 2));
    EXPECT_FALSE(canBuyChallenge(7, 2));
    EXPECT_FALSE(canBuyChallenge(kDailyChallenges, 0));
}

using Arena = ModelTest;

TEST_F(Arena, AppliesItsReplies) {
    WarfareData arena;
    EXPECT_FALSE(arena.isHavePVPArmy());
    EXPECT_TRUE(arena.backChallengeInfo(Reply(R"({"backCode": -1, "challenge": [[11, 2, "Rook", 30, 400]]})")));
    EXPECT_TRUE(arena.backChallengeInfo(Reply(R"({"backCode": -1, "nextAwardTime": 7, "openTime": 8, "mineInfo": {
        "army": [[2,1,9]], "couldReceive": 1, "cd": 1, "continuous": 2, "lastRank": 3, "rank": 4, "total": 5, "used": 6}})")));
    // An unreadable reply is reported as true and changes nothing, whereas an error code gives
    // false and shows a message. Rook must survive both, as well as the reply before them that has
    // no `challenge`.
    EXPECT_TRUE(arena.backChallengeInfo(Reply("garbage")));
    EXPECT_FALSE(arena.backChallengeInfo(Reply(R"({"backCode": 3, "challenge": []})")));
    EXPECT_THAT(shownTexts(), testing::Contains("ErrorCode:3"));

    const ChallengeData rook = arena.getOneChallengeData(11);
    EXPECT_EQ(std::tie(rook.rank, rook.name, rook.level, rook.reward), std::tuple(2, "Rook", 30, 400));
    // The values 1 to 8 are all different, so two mixed-up fields cannot cancel out.
    EXPECT_THAT((std::array{arena.getMyCD(), arena.getMyContinuous(), arena.getMyLastRank(), arena.getMyRank(),
                            arena.getMyTotal(), arena.getMyUsed(), arena.getMyNextAwardTime(), arena.getMyOpengTime()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(arena.getMyIsCouldReceive());
    EXPECT_TRUE(arena.isHavePVPArmy());

    EXPECT_FALSE(arena.backRankData(Reply(R"({"backCode": 1, "rankBoard": [[]]})")));
    EXPECT_TRUE(arena.backRankData(Reply(R"({"backCode": 0, "rankBoard": [[5, 1, "Wren", 40, 1234.9]]})")));
    ASSERT_EQ(arena.rankBoard().size(), 1u);
    const RankingListData& wren = arena.rankBoard()[0];
    // The fraction is cut off, not rounded: 1234.9 becomes 1234.
    EXPECT_EQ(std::tie(wren.rankText, wren.levelText, wren.value), std::tuple("1", "40", 1234));
}

TEST_F(Arena, AWinMovesTheRankAndADefeatStartsTheCoolDown) {
    WarfareData arena;
    // After a win `cdTime` is ignored, so the 9 does not show up.
    arena.recordChallenge(json(R"({"win": 1, "cdTime": 9, "newRank": 4, "challenge": [[11, 2, "Rook", 30, 400]]})"));
    EXPECT_EQ(arena.getMyCD(), 0);
    // A rank of -1 keeps the 4 from the win, and an empty list keeps the old opponents. Both
    // fights count as used.
    arena.recordChallenge(json(R"({"win": 0, "cdTime": 600, "newRank": -1, "challenge": []})"));
    EXPECT_THAT((std::array{arena.getMyRank(), arena.getMyContinuous(), arena.getMyUsed(), arena.getMyCD()}),
                testing::ElementsAre(4, 1, 2, 600));
    EXPECT_EQ(arena.challengeList().size(), 1u);
}

TEST_F(Arena, GivesAnUnsavedArmyBackOnceAndOnlyWhileItIsOwed) {
    MonsterCreateData& pool = MonsterCreateData::getInstance();
    pool.initPlayerData({});
    WarfareData arena;
    arena.addTempArmy(1, 1, 10, 0);
    arena.addTempArmy(1, 1, 5, 5);
    // Slots run from 0 to 5, so these 99 are dropped and 10 + 5 = 15 remain.
    arena.addTempArmy(1, 1, 99, 6);

    // When nothing is owed the army stays set aside, or the second pass could not return 15. The
    // third pass adds nothing, because the army was already handed over, and the flag is reset in
    // each case.
    for (const auto& [owed, atHome] : {std::pair(false, 0), {true, 15}, {true, 15}}) {
        Hero::getInstance().setisReductionArmy(owed);
        arena.reductionSetArmy();
        EXPECT_EQ(pool.getMonsterNumber(1, 1), atHome);
        EXPECT_FALSE(Hero::getInstance().getisReductionArmy());
    }
    pool.initPlayerData({});
}

}  // namespace
}  // namespace game
