/*
 * Feeds `UnionData` the JSON that a server would send and checks its getters, the messages it
 * posts and the wording of alliance texts. The fixture loads one small alliance, and the expected
 * figures are that start plus what the test pushes. Pushes differ by their `type`; type 12 carries
 * changes to many running values at once, and type 13 is the daily reset. Tests that switch the
 * language must set it back to English, because the choice outlives them.
 */
#include "alliance/UnionData.h"

#include "alliance/UnionTexts.h"
#include "base/Hero.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "tests/support/ModelTest.h"

namespace game {
namespace {

using Message = DispatchMsgType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The player is hero 7, a plain member. Ada (1) leads, Bo (8) is her deputy, and 9 and 10 have
// applied. In a member's row the seventh value is the duty: 0 member, 1 deputy, 2 leader.
class Alliance : public ModelTest {
protected:
    Alliance() {
        Hero::getInstance().setHeroID("7");
        UnionData::destroyInstance();
        model.initUnionGeneralData(json(R"({
            "base": [3, 42, "Rot", 2, "Ada", "9000000000", 3, 80, "oath", "notice", 1000, 1, 5, "8000000000",
                     1, 2, 3, 4, 440, "DE"],
            "technology": [[2, 1, 10]],
            "members": [[1, "Ada", 30, 900, 10, 20, 2, "", 0, 4, 2], [7, "Me", 20, 500, 100, 60, 0, "hi", 0, 3, 2],
                        [8, "Bo", 10, 100, 0, 0, 1, "", 1441, 0, 0]],
            "apply": [[9, "Cy", 5, 50], [10, "Di", 6, 60]],
            "personal": [1, 2, 3, 4, 5, 6, 70, 0, 0, 0, 74, 80, 0, 0, 0, 84, 2]})"));
    }

    /// What the push made the model post.
    std::vector<Message> push(std::string_view text) {
        model.unionOperateMessage(json(text));
        // Reading the messages also clears them, so an expectation covers only what came since the
        // last reading.
        return posted();
    }

    UnionData& model = UnionData::getInstance();
    const UnionStruct& own = model.getUnionBaseData();
};

TEST_F(Alliance, ReadsPositionalRows) {
    // Both powers are sent as text and exceed 32 bits, so they must be read into a wider integer.
    EXPECT_EQ(own.power, 9'000'000'000);
    EXPECT_EQ(own.powerLimit, 8'000'000'000);
    EXPECT_EQ(own.levelExp, 440);
    EXPECT_EQ(model.getHeroUnionData().signature, "hi");
    // The last login is given in minutes: 1441 is one more than a day and counts as two.
    EXPECT_EQ(model.getLoginOutDays(8), 2);
    // The personal row holds three blocks of five resources, Iron first and Infect last:
    // contributions 1 to 5, shares to receive 70 to 74 and shares received today 80 to 84. The
    // dungeon attacks, 6, stand after the first block and the garrison state, 2, at the end.
    EXPECT_EQ(model.getConWith(ResourceType::Infect), 5);
    EXPECT_EQ(model.getAttackPveTimes(), 6);
    EXPECT_EQ(model.shareToReceive().at(ResourceType::Infect), 74);
    EXPECT_EQ(model.receivedToday().at(ResourceType::Iron), 80);
    EXPECT_EQ(model.getRecGarrisionState(), 2);

    // Parts of the wrong kind leave the loaded ones as they were instead of emptying them.
    model.initUnionGeneralData(json(R"({"base": null, "members": 3})"));
    EXPECT_EQ(own.id, 42);
    EXPECT_EQ(model.members().size(), 3U);
}

TEST_F(Alliance, FollowsMembersAndDuties) {
    constexpr std::string_view kJoin = R"({"type": 1, "id": 9, "name": "Cy", "level": 5, "power": 50, "lastLogin": 3})";
    push(kJoin);
    // A repeated join still posts its message but adds no second row: three members become four,
    // not five. Joining also takes 9 off the applicants.
    EXPECT_THAT(push(kJoin), ElementsAre(Message::UnionMembersChanged));
    EXPECT_EQ(model.members().size(), 4U);
    EXPECT_EQ(model.applicants().size(), 1U);

    EXPECT_THAT(push(R"({"type": 3, "old": 1, "new": 7, "newName": "Me"})"), ElementsAre(Message::UnionDutiesChanged));
    push(R"({"type": 4, "old": 8, "new": 9})");
    push(R"({"type": 6, "id": 1})");
    EXPECT_EQ(own.leaderName, "Me");
    EXPECT_EQ(model.getHeroUnionData().duty, UnionDuty::Leader);
    EXPECT_EQ(model.getPlayerDataById(8).duty, UnionDuty::Member);
    // Bo's post went to 9 and type 6 appointed Ada, who had just handed over the lead, which makes
    // two deputies.
    EXPECT_EQ(model.getDeputyLeaderNum(), 2);

    push(R"({"type": 5, "id": 9})");
    // An unknown id yields a record with id -1, not an error.
    EXPECT_EQ(model.getPlayerDataById(9).id, -1);
    EXPECT_THAT(push(R"({"type": 11})"), ElementsAre(Message::UnionApplicationsChanged));
    EXPECT_THAT(model.applicants(), IsEmpty());
}

TEST_F(Alliance, ARenamedMemberIsRenamedInTheRosterAndAsLeader) {
    model.renameMember(7, "Mina");
    EXPECT_EQ(model.getHeroUnionData().name, "Mina");
    // The leader's name is stored apart from the roster, so it may change only when the leader is
    // renamed.
    EXPECT_EQ(own.leaderName, "Ada");
    EXPECT_THAT(posted(), ElementsAre(Message::UnionMembersChanged));

    model.renameMember(1, "Adele");
    EXPECT_EQ(model.getPlayerDataById(1).name, "Adele");
    EXPECT_EQ(own.leaderName, "Adele");
    // Drops the message of the second rename, so that the last check sees only the third.
    posted();

    // Hero 9 is an applicant and not a member, so nothing is renamed and nothing posted.
    model.renameMember(9, "Cyrus");
    EXPECT_EQ(model.applicants().front().name, "Cy");
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_F(Alliance, SpendingContributionKeepsTheRanking) {
    push(R"({"type": 8, "id": 7, "number": 50, "increase": true, "active": 2})");
    push(R"({"type": 8, "id": 7, "number": 30, "increase": false})");
    push(R"({"type": 8, "id": 7, "active": 1})");
    const UnionPlayerStruct me = model.getHeroUnionData();
    // Contribution goes 100 + 50 - 30 = 120, but the ranking counts only the gain: 60 + 50 = 110.
    // Activity is 3 + 2 + 1 = 6; the last push has no number and so leaves both contributions
    // alone.
    EXPECT_EQ(std::tuple(me.contribution, me.rankingContribution, me.dailyActive), std::tuple(120, 110, 6));
}

TEST_F(Alliance, AnIncompletePushIsIgnoredWhole) {
    // Each text lacks a field that its others depend on, such as `tecExp` beside `tecType`, or has
    // an unknown type or the wrong shape. Several also carry valid gold, which must not be booked
    // on its own: a push has to be checked in full before any of it is applied.
    for (const std::string_view text : {
             R"({"type": 1, "id": 9})",
             R"({"type": 3, "old": 1, "newName": "Nobody"})",
             R"({"type": 8, "id": 7, "number": 50})",
             R"({"type": 9, "data": [0, 0]})",
             R"({"type": 12, "gold": 5, "tecType": 2})",
             R"({"type": 12, "gold": 5, "chapter": 1, "level": 1, "pass": 1})",
             R"({"type": 12, "gold": 5, "shareResource": {"1": 5}})",
             R"({"type": 99})",
             "[]",
         }) {
        EXPECT_THAT(push(text), IsEmpty()) << text;
    }
    EXPECT_EQ(std::tuple(own.gold, own.leaderName, own.oath), std::tuple(80, "Ada", "oath"));
}

TEST_F(Alliance, RunningValuesAddUp) {
    push(R"({"type": 12, "active": 1, "getActive_3": 2, "gold": 5, "tecType": 1, "tecExp": 12})");
    EXPECT_EQ(std::tuple(model.getActiveLevel(), own.active3, own.gold), std::tuple(2, 5, 85));
    // Technology 1 is the alliance's own level. Its 440 points plus 12 make 452; level 2 takes 450
    // of them, and 2 are left over at level 3.
    EXPECT_EQ(std::pair(own.level, own.levelExp), std::pair(3, 2));

    push(R"({"type": 12, "tecType": 5, "tecExp": 1000})");
    EXPECT_EQ(model.getUnionTecLevel(5), 0) << "a first donation only lists the technology";

    // Resource 9 does not exist and adds no sixth entry. The second share comes from the player
    // himself, so it is not his to receive. Iron thus goes 70 + 5 = 75, and collecting 60 leaves
    // 15 and raises today's 80 to 140.
    push(R"({"type": 12, "shareResource": {"1": 5, "9": 5}, "shareHero": 1})");
    push(R"({"type": 12, "shareResource": {"1": 100}, "shareHero": 7})");
    model.updateUnionShareResource(json(R"({"1": 60})"));
    EXPECT_EQ(model.shareToReceive().size(), 5U);
    EXPECT_EQ(model.shareToReceive().at(ResourceType::Iron), 15);
    EXPECT_EQ(model.receivedToday().at(ResourceType::Iron), 140);
}

TEST_F(Alliance, PurchasesCountInTheirOwnShop) {
    const auto& offers = GameConfigData::getInstance().unionShopData;
    // Taken from the configuration, so the test needs some treasure on offer but no particular id.
    const int treasure = std::ranges::find(offers, true, &UnionShopStruct::treasure)->id;
    model.initUnionNormalShopData(json("[[1, 2]]"));
    push(fmt::format(R"({{"type": 12, "shopGoods": [{}]}})", treasure));

    EXPECT_THAT(push(R"({"type": 12, "goodsId": 1})"), ElementsAre(Message::UnionGoodsChanged));
    EXPECT_THAT(push(fmt::format(R"({{"type": 12, "goodsId": {}}})", treasure)),
                ElementsAre(Message::UnionTreasureChanged));
    // Good 1 had been bought twice before. Each purchase counts in one shop only, and the daily
    // reset clears the normal shop while the treasure's count stays.
    EXPECT_EQ(model.normalShop().front().count, 3);

    push(R"({"type": 13})");
    EXPECT_EQ(model.normalShop().front().count, 0);
    EXPECT_EQ(model.treasureShop().at(0).count, 1);
}

TEST_F(Alliance, TheDungeonIsFoughtDownAndRestoredOvernight) {
    model.initUnionPveData(json("[[1, 1, 0, 0]]"));
    EXPECT_FALSE(model.knowsPveMonsters(1));
    // Loaded twice to show that the rows replace the earlier ones: 10 + 5 stays 15 and does not
    // become 30. The unreadable entry is skipped without spoiling the others.
    for (int load = 0; load < 2; ++load) model.initUnionPveMonsterData(json(R"([[1, 1, "1-1-10", "2-1-5", "junk"]])"));
    EXPECT_EQ(model.getRemainMonster(1, 1), 15);
    EXPECT_TRUE(model.knowsPveMonsters(1));

    push(
        R"({"type": 12, "chapter": 1, "level": 1, "pass": 1, "pveRemain": [[1,1,0]], "unLockChapter": 1, "unLockLevel": 2})");
    model.updateCopyReceive(1, 1);
    // A beaten level keeps its six monster slots.
    EXPECT_EQ(model.getPveStruct(1, 1).monsters.size(), 6U);
    EXPECT_EQ(std::pair(model.getPveComplatedNum(1), model.getPveGetAwardNum(1)), std::pair(1, 1));
    // A level that has just been unlocked starts with the monsters of the configuration, as the
    // server has sent none for it.
    EXPECT_EQ(model.getPveStruct(1, 2).monsters, GameConfigData::getInstance().getFixedUnionCopyData(1, 2).monsters);

    push(R"({"type": 13})");
    // The reset takes back both the victory and the collected award, and puts monsters in the
    // level again.
    EXPECT_EQ(std::pair(model.getPveComplatedNum(1), model.getPveGetAwardNum(1)), std::pair(0, 0));
    EXPECT_GT(model.getRemainMonster(1, 1), 0);
    EXPECT_EQ(std::tuple(own.activityExp, own.active4, model.getAttackPveTimes()), std::tuple(800, 0, 0));
    EXPECT_EQ(model.getConWith(ResourceType::Oil), 0);
}

TEST_F(Alliance, TheLogTakesPushesOnceDownloadedAndStaysBounded) {
    const auto pushEvent = [&](int id) {
        push(fmt::format(R"({{"type": 12, "eventType": 3, "id": {}, "content": "Q3k=", "time": "now"}})", id));
    };
    // Before the log has been downloaded a pushed event is dropped. An empty download is enough to
    // open it.
    pushEvent(99);
    EXPECT_THAT(model.eventLog(), IsEmpty());

    model.initUnionEventRecordData(Json::array());
    for (int id = 1; id <= 32; ++id) pushEvent(id);
    ASSERT_EQ(model.eventLog().size(), 30U);
    // The newest event comes first and the log keeps 30, so of the 32 events 1 and 2 have fallen
    // out.
    EXPECT_EQ(model.eventLog().front().id, 32);
    EXPECT_EQ(model.eventLog().front().text, "Cy joined the alliance.");
}

TEST_F(Alliance, WordsEventsAndAbsences) {
    // Arguments are separated by spaces. Missing ones leave their placeholder in the text, a
    // doubled space does no harm, and a surplus word makes the duty appear as its bare number.
    const struct {
        int type;
        std::string_view arguments, text;
    } cases[] = {
        {1, "Ada Bo 12345", "Ada raided Bo and carried off 12.3K resources."},
        {1, "Ada", "Ada raided [B] and carried off [C] resources."},
        {6, "Bo  1", "Bo was appointed Deputy."},
        {6, "Bo 1 extra", "Bo was appointed 1."},
        {9, "6 4", "Pack Haulage rose to 4."},
        {10, "Bo 10 1 2", "Bo cleared Lighthouse: funds +1, activity +2."},
        {10, "Bo 23 1 2", "Bo cleared Armoury: funds +1, activity +2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getUnionEventContent(c.type, GeneralMethod::myBase64Encode(c.arguments)), c.text);

    EXPECT_EQ(getLoginInTimeString(0), "Within 1\u00a0h");
    // A full day is still told in hours; one minute more switches to days, rounded up. The number
    // and its unit are joined by a no-break space, which the texts must keep.
    EXPECT_EQ(getLoginInTimeString(1440), "Within 24\u00a0h");
    EXPECT_EQ(getLoginInTimeString(1441), "Within 2\u00a0days");
}

TEST_F(Alliance, NamesTheLevelOnceWhenTheAllianceRises) {
    const std::string arguments = GeneralMethod::myBase64Encode("1 12");
    for (const auto& [language, text] : {
             std::pair{LanguageType::English, "Alliance Level rose to 12."},
             std::pair{LanguageType::SimplifiedChinese, "联盟等级升至12。"},
             std::pair{LanguageType::TraditionalChinese, "聯盟等級升至12。"},
             std::pair{LanguageType::German, "Allianzstufe ist auf 12 gestiegen."},
             std::pair{LanguageType::Russian, "Уровень альянса: теперь 12."},
         }) {
        Locallanguage::choose(language);
        // `EXPECT_EQ` goes on after a failure, so the language is restored below even then; an
        // `ASSERT_EQ` would leave the test at once and the next ones in a foreign language.
        EXPECT_EQ(getUnionEventContent(9, arguments), text);
    }
    Locallanguage::choose(LanguageType::English);
}

TEST_F(Alliance, TheRequirementNamesOnlyTheLimitsThatAreSet) {
    // Zero means no limit, and with neither set the text for "none" stands alone.
    EXPECT_EQ(getJoinRequirement(0, 0), tr("L_meiyou"));
    EXPECT_EQ(getJoinRequirement(5, 0), "Level 5");
    EXPECT_EQ(getJoinRequirement(0, 900), "Power 900");
    EXPECT_EQ(getJoinRequirement(5, 900), "Level 5, Power 900");
    // Chinese joins the two with its enumeration comma.
    Locallanguage::choose(LanguageType::TraditionalChinese);
    EXPECT_EQ(getJoinRequirement(5, 900), "等級5以上、戰鬥力900以上");
    Locallanguage::choose(LanguageType::English);
}

TEST_F(Alliance, BeingExpelledLeavesNothingOfTheOldAlliance) {
    model.initUnionNormalShopData(Json());
    // Gives the model something of the old alliance to forget; the rank list is loaded as the
    // counterpart that must survive.
    model.recordTreasureChange(12);
    model.initUnionRankListData(json(R"([[1, 5, "Top", 9, "Ed", "1", 2, 0, 0, "0", ""]])"));
    model.beUnionOperate(json(R"({"type": 2})"));

    EXPECT_FALSE(model.hasUnion());
    EXPECT_EQ(model.getHeroUnionData().id, -1);
    EXPECT_THAT(model.normalShop(), IsEmpty());
    EXPECT_FALSE(model.treasureWasExchange(12));
    // The ranking lists alliances in general and does not depend on belonging to one.
    EXPECT_EQ(model.rankList().size(), 1U);
    EXPECT_THAT(posted(), ElementsAre(Message::UnionChanged));
    EXPECT_THAT(shownTexts(), Contains(tr("L_btclm")));
}

}  // namespace
}  // namespace game
