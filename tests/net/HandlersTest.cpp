/*
 * Pushes reply texts through `applyToModels` under a handler's name and checks what they leave in
 * the models and the message queue. No connection is involved, so a text goes in exactly as a test
 * writes it. The models are singletons shared by all the tests: the fixture resets the hero, the
 * activities and the union, and a test that needs another model empty destroys it first. The
 * armies and garrisons are followed through several pushes, where each one builds on the state the
 * last one left.
 */
#include "net/handlers/Handlers.h"

#include "alliance/UnionData.h"
#include "battle/WarfareData.h"
#include "events/ActivityData.h"
#include "net/rules/CBase64.h"
#include "production/MonsterCreateData.h"
#include "shell/Switches.h"
#include "shell/TimeController.h"
#include "social/chat/ChatData.h"
#include "tests/net/NetTest.h"
#include "tests/support/Messages.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"

namespace game::test {
namespace {

using testing::Contains;

class HandlersTest : public NetTest {
protected:
    // Draining comes last, so that messages queued by the setup itself can't be mistaken for the
    // work of a push.
    HandlersTest() {
        ActivityData::destroyInstance();
        UnionData::destroyInstance();
        hero.initPersonalData(Json::object());
        drainMessages();
    }

    static void push(std::string_view name, std::string text) { applyToModels(name, Reply(std::move(text))); }

    /// Fifty monsters at home, and twenty more of their kind on march 7.
    void raiseArmies() {
        // The third number of a row is the count: 50 at home, 20 marching. The army has six slots,
        // and unused ones are rows of zeros.
        hero.initPersonalData(*Json::parse(R"({"monsterData":[[1,1,50,0]], "mission":[{"id":7,"type":1,"state":2,
            "army":[[1,1,20],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]}]})"));
    }

    MonsterCreateData& monsters = MonsterCreateData::getInstance();
};

TEST_F(HandlersTest, EveryHandlerSurvivesMembersThatAreMissingOrAbsurd) {
    // A backCode of -1 means success, so the handlers go on to read the other members instead of
    // stopping at a refusal.
    Json absurd{{"backCode", -1}};
    for (const char* key :
         {"id", "type", "level", "number", "times", "gold", "time", "needTime", "state", "record", "data", "award",
          "spend", "army", "getPower", "loseMonster", "garrisionId", "goodsId", "useType"}) {
        // 1e18 still fits a 64-bit integer but is far beyond a 32-bit one.
        absurd.set(key, 1e18);
    }
    for (const auto table : {playerHandlers(), worldHandlers(), eventHandlers(), allianceHandlers()}) {
        for (const ReplyHandler& handler : table) {
            // Text that isn't JSON, a success without members, then the absurd reply twice: its
            // second round meets models already filled by the first. There is nothing to expect
            // but that the test gets to its end.
            for (const std::string& text :
                 {std::string("]"), Json{{"backCode", -1}}.dump(), absurd.dump(), absurd.dump()}) {
                push(handler.name, text);
            }
        }
    }
    hero.changeAccount();
}

TEST_F(HandlersTest, AWorldChatLineEndsAtItsFirstZeroByte) {
    ChatData::destroyInstance();
    GeneralMethod::setOpenTransl(false);
    // The zero byte is added below as a single char, because a literal "\0tail" would end at its
    // first byte and append nothing.
    const std::string line = R"({"heroInfo":[5,3,"Ada",20,1,1,"DE"],"chatType":1,"message":"hi"})";
    push("worldChatRecord",
         Json{{"backCode", -1}, {"record", Json::array({CBase64::Encode(line + '\0' + "tail")})}}.dump());
    ASSERT_EQ(ChatData::getInstance().world_chat_list().size(), 1u);
    EXPECT_EQ(ChatData::getInstance().world_chat_list().front().text, "hi");
}

TEST_F(HandlersTest, AChatLineIsReadFromItsFirstBraceToItsLast) {
    ChatData::destroyInstance();
    GeneralMethod::setOpenTransl(false);
    push("chat",
         "\n"
         R"({"heroInfo":[5,3,"Ada",20,1,1,"DE"],"chatType":1,"message":"hi"})"
         "\r\n~");
    ASSERT_EQ(ChatData::getInstance().world_chat_list().size(), 1u);
    EXPECT_EQ(ChatData::getInstance().world_chat_list().front().text, "hi");
}

TEST_F(HandlersTest, ResourcesChangeByTheAmountsPushed) {
    // Iron starts above the 32-bit range: 5,000,000,000 - 500 = 4,999,999,500. The fifth resource
    // isn't named in the push and stays 5.
    hero.setHeroData({5'000'000'000, 2, 3, 4, 5});
    push("updateResource", R"({"getIron":-500,"getOil":10,"getCrystal":20,"getVirus":30})");
    EXPECT_EQ(hero.getHeroData(), ResourcesData(4'999'999'500, 12, 23, 34, 5));
    EXPECT_THAT(drainMessages(), Contains(DispatchMsgType::ResourcesChanged));
}

TEST_F(HandlersTest, ARefusedReplyChangesNothing) {
    hero.setHeroGems(100);
    // Applied by mistake, the award and the spending would turn 100 gems into 100 + 5 - 50 = 55,
    // which is what the accepted goldWish below does.
    for (const char* name : {"goldWish", "exploreInAct", "changeName", "attackUnionPve", "recUnionAward"}) {
        push(name, R"({"backCode":3,"award":{"Gold":5},"spend":{"Gold":50},"normalLevel":4})");
        EXPECT_EQ(hero.getHeroGems(), 100) << name;
    }
    EXPECT_EQ(ActivityData::getInstance().getWishTimes(), 0);
    EXPECT_EQ(ActivityData::getInstance().getNormalLevel(), 1);

    push("goldWish", R"({"backCode":-1,"award":{"Gold":5},"spend":{"Gold":50}})");
    EXPECT_EQ(hero.getHeroGems(), 55);
    EXPECT_EQ(ActivityData::getInstance().getWishTimes(), 1);
}

TEST_F(HandlersTest, SomeFailuresStillEndAScreensWait) {
    // A screen waits for these messages, so they must go out even for a refusal or unreadable
    // text. The flag checked at the end stays false, since no list came.
    push("getUnionRankList", R"({"backCode":3})");
    push("searchUnion", R"({"backCode":3})");
    push("joinUnionSuccess", "no json");
    EXPECT_THAT(drainMessages(),
                testing::UnorderedElementsAre(DispatchMsgType::UnionRankListLoaded, DispatchMsgType::UnionSearchLoaded,
                                              DispatchMsgType::UnionChanged));
    EXPECT_FALSE(UnionData::getInstance().getDownUnionRankList());
}

TEST_F(HandlersTest, ExplorePrizesComeInEitherShape) {
    // An object and a pair each give a prize. The bare 3 and the empty array are skipped, which
    // leaves two, in the order sent.
    push("exploreInAct", R"({"backCode":-1,"record":[{"R_Iron":5},["Gold",7],3,[]]})");
    const auto& prizes = ActivityData::getInstance().exploreRecords();
    ASSERT_EQ(prizes.size(), 2u);
    const auto& [key, amount] = prizes.back();
    EXPECT_EQ(key, "Gold");
    EXPECT_EQ(amount, 7);
}

TEST_F(HandlersTest, OnlyAFirstMonthCardPaysOutToday) {
    // A running card is extended, 12 + 30 = 42. A remainder of -1 stands for no card and isn't
    // counted in, so the result is 30 and not 29.
    for (const auto& [before, after] : {std::pair{12, 42}, {-1, 30}}) {
        hero.setMonthCardRemain(before);
        push("rechargeComplete", R"({"backCode":-1,"isMonthCard":true})");
        EXPECT_EQ(hero.getMonthCardRemain(), after);
        EXPECT_EQ(hero.getCouldRecMonthCard(), before == -1);
    }
}

TEST_F(HandlersTest, TheDailyResetSparesTheSuperDraw) {
    hero.setLuckyDrawToday(2);
    hero.setSuperDrawToday(3);
    WarfareData::share().setMyUsed(4);
    // The push has no body, so this handler must work without a document.
    push("serverResetEveryDay", "");
    EXPECT_EQ(hero.getLuckyDrawToday(), 0);
    EXPECT_EQ(hero.getSuperDrawToday(), 3);
    EXPECT_EQ(WarfareData::share().getMyUsed(), 0);
}

TEST_F(HandlersTest, DefenceLossesComeOutOfTheArmyThatFought) {
    raiseArmies();
    // The five lost belong to march 7, so home stays at 50. The march keeps 20 - 5 = 15, and its
    // return below makes 65.
    push("defendResourceEnd", R"({"loseMine":true,"loseMonster":[[1,1,5]],"garrisionId":7,"win":1})");
    EXPECT_EQ(monsters.getMonsterNumber(1, 1), 50);
    EXPECT_EQ(monsters.getCureMonsterCount(), 1);
    HeroTroopsData::getInstance().updatePlayerMonster(7);
    EXPECT_EQ(monsters.getMonsterNumber(1, 1), 65);

    raiseArmies();
    // Losing all twenty ends the march itself. Without a garrisionId, as in the push after it, the
    // loss is taken from home: 50 - 5 = 45.
    push("defendResourceEnd", R"({"loseMine":true,"loseMonster":[[1,1,20]],"garrisionId":7,"win":0})");
    EXPECT_TRUE(MissionData::getInstance().missions().empty());
    push("defendResourceEnd", R"({"loseMine":true,"loseMonster":[[1,1,5]]})");
    EXPECT_EQ(monsters.getMonsterNumber(1, 1), 45);
}

TEST_F(HandlersTest, AnAllysGarrisonArrivesFightsAndFalls) {
    const TimeController& countdowns = TimeController::getInstence();
    push("getUnionGarrision", R"({"id":9,"friendName":"Bo","time":60,
                                  "army":[[1,1,20],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]})");
    push("beGarrisonArrival", R"({"id":9,"state":2,"recId":9})");
    push("defendResourceEnd", R"({"loseMonster":[[1,1,5]],"garrisionId":9,"win":1})");
    // This is a copy, so the second fight doesn't change it. Of the twenty sent, 15 are left here,
    // and losing those removes the garrison from the list.
    const UnionGarrisionStruct garrison = countdowns.getUnionGarrisionData(9);
    EXPECT_EQ(garrison.state, UnionGarrisionStruct::Standing);
    EXPECT_TRUE(garrison.operateFlag);
    EXPECT_EQ(garrison.army.at(0).count, 15);

    push("defendResourceEnd", R"({"loseMonster":[[1,1,15]],"garrisionId":9,"win":0})");
    EXPECT_TRUE(countdowns.getUnionGarrisionVector().empty());
}

}  // namespace
}  // namespace game::test
