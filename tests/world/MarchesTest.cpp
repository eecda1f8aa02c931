/*
 * Checks how the client books marches from server messages. HeroTroopsData holds the armies,
 * MissionData the marches, MonsterCreateData the monsters at home and TimeController the
 * countdowns, and one message can change several of them. All four are shared instances, so the
 * fixture fills them before a test and empties them afterwards. The remaining tests cover the
 * reading of army forms and the arithmetic of a gathering leg.
 */
#include <gmock/gmock.h>

#include "production/MonsterCreateData.h"
#include "shell/TimeController.h"
#include "tests/support/ModelTest.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"

namespace game {
namespace {

TEST(ArmyForm, IsAlwaysSixSaneSlots) {
    // An entry that is no array is dropped and the next one moves up, whereas an unusable kind or
    // level, or an empty array, leaves an empty slot in its place. A negative count becomes 0, and
    // a seventh slot is cut off.
    const std::pair<const char*, ArmyForm> cases[]{
        {"null", {}},
        {"[[1,2,30], 7, [3,1,12]]", {{{1, 2, 30}, {3, 1, 12}}}},
        {"[[5,1,9], [1,0,9], [2,2,-4]]", {{{}, {}, {2, 2, 0}}}},
        {"[[], [], [], [], [], [4,4,1], [1,1,1]]", {{{}, {}, {}, {}, {}, {4, 4, 1}}}},
    };
    for (const auto& [text, army] : cases) EXPECT_EQ(readArmyForm(json(text)), army) << text;

    const std::vector<PlayerMonsterStruct> one{{1, 2, 30, 5, "Walker"}};
    EXPECT_EQ(HeroTroopsData::createMonsterFormJson(one).dump(), "[[1,2,30],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]");
}

/// Three marches under way: 1 to a resource point, 2 to a base, 3 to an ally.
class Marches : public ModelTest {
protected:
    void SetUp() override {
        // Five healthy monsters of kind 1 and none of kind 2 stay at home, so later counts show
        // what an army brought back.
        pool.initPlayerData(json("[[1,1,5,0], [2,1,0,0]]"));
        troops.initMission(json(R"([
            {"id": 1, "type": 1, "state": 1, "code": 4, "x": 12, "y": 34, "level": 7, "load": 5000000000,
             "remainTime": 40, "totalTime": 100, "army": [[1,1,30], [2,1,10]]},
            {"id": 2, "type": 2, "state": 1, "name": "Rook", "x": 5, "y": 5, "army": [[1,1,8]]},
            {"id": 3, "type": 3, "state": 1, "name": "Wren", "remainTime": 9, "army": [[1,1,20], [2,1,20]]}])"));
    }

    void TearDown() override {
        troops.initMission({});
        // The reference in this fixture is dead after this call; the next test builds a new
        // fixture, which fetches the instance again.
        MissionData::destroyInstance();
        pool.initPlayerData({});
        timers.clearAllVector();
    }

    // The index follows the rows given to initPlayerData: 0 is kind 1, 1 is kind 2.
    int wounded(int index) const { return pool.getPlayerMonsterVec()[index].wounded; }

    MonsterCreateData& pool = MonsterCreateData::getInstance();
    HeroTroopsData& troops = HeroTroopsData::getInstance();
    MissionData& marches = MissionData::getInstance();
    TimeController& timers = TimeController::getInstence();
};

TEST_F(Marches, LoginFillsArmiesMarchesAndCountdowns) {
    const MarchMission first = marches.getMission(1);
    EXPECT_EQ(first.position, Vec2(12, 34));
    EXPECT_EQ(first.load, 5'000'000'000);
    EXPECT_EQ(first.name, "Virus Plant");
    EXPECT_EQ(timers.getMissionTime(1), 40);
    EXPECT_EQ(marches.getMission(2).name, "Rook");
    // A march to a base keeps no position, although the login message carries x and y for it.
    EXPECT_EQ(marches.getMission(2).position, Vec2());
    // An unknown id yields a mission with id -1, which the tests below use to see that a march is
    // gone.
    EXPECT_EQ(marches.getMission(9).id, -1);
    EXPECT_EQ(troops.armyOf(3).value()[1].count, 20);
    EXPECT_THAT(posted(), testing::Contains(DispatchMsgType::MarchesChanged));
}

TEST_F(Marches, AReplyNamesTheKindOfTarget) {
    // A code marks a resource point even beside type 3. Without a code there is a name, and type 3
    // then tells a garrison from an attack on a base.
    const std::pair<const char*, MarchType> cases[]{
        {R"({"id": 4, "needTime": 60, "code": 2, "type": 3})", MarchType::ResourcePoint},
        {R"({"id": 4, "needTime": 60, "name": "Rook"})", MarchType::PlayerBase},
        {R"({"id": 4, "needTime": 60, "name": "Wren", "type": 3})", MarchType::Garrison},
    };
    for (const auto& [reply, type] : cases) {
        marches.initMarchMission(json(reply), {7, 8});
        EXPECT_EQ(marches.getMission(4).type, type) << reply;
        EXPECT_EQ(marches.getMission(4).totalTime, 60);
    }
}

TEST_F(Marches, AnArmyFightsGathersAndComesHome) {
    marches.updateMissionData(
        json(R"({"id": 1, "win": 1, "remain": [10, 99], "state": 2, "load": 1000, "haveGet": 250, "needTime": 300})"));
    EXPECT_TRUE(marches.haveMission({12, 34}));
    // The 300 seconds left cover the 750 still to gather out of 1000, so the whole leg is 300 *
    // 1000 / 750 = 400.
    EXPECT_EQ(marches.getMission(1).totalTime, 400);
    EXPECT_EQ(timers.getMissionTime(1), 300);
    EXPECT_EQ(marches.getMarchEndID(), 1);
    // Of 30 monsters 10 remain, and 16 of the 20 lost, four fifths, become wounded. The 99
    // reported for the second slot is more than its 10, so that slot loses nothing.
    EXPECT_EQ(wounded(0), 16);
    EXPECT_EQ(wounded(1), 0);

    marches.setRetreatMission(1, 70);
    EXPECT_FALSE(marches.haveMission({12, 34}));
    EXPECT_EQ(marches.getSeizeEndID(), 1);

    troops.updatePlayerMonster(1);
    // The second call must add nothing, since the march ended with the first: 5 at home plus 10
    // survivors stay 15.
    troops.updatePlayerMonster(1);
    EXPECT_EQ(pool.getMonsterNumber(1, 1), 15);
    EXPECT_EQ(pool.getMonsterNumber(2, 1), 10);
    EXPECT_EQ(marches.missions().size(), 2u);
}

TEST_F(Marches, AWinAtABaseAlwaysTurnsHome) {
    // State 2 lets the army at the resource point stay and gather, but at a base a win overrides
    // it.
    marches.updateMissionData(json(R"({"id": 2, "win": 1, "remain": [8], "state": 2, "needTime": 50})"));
    EXPECT_EQ(marches.getMission(2).state, MarchState::Returning);
}

TEST_F(Marches, ALostFightEndsTheMarchAndIsBookedOnce) {
    // A negative remainder counts as 0 and entries beyond the army's slots are ignored. All 30 and
    // 10 monsters are lost, which makes 24 and 8 wounded, and the repeated message must not double
    // them.
    const Json defeat = json(R"({"id": 1, "win": 0, "remain": [-3, 0, 0, 0, 0, 0, 0, 0]})");
    marches.updateMissionData(defeat);
    marches.updateMissionData(defeat);
    EXPECT_EQ(marches.getMission(1).id, -1);
    EXPECT_EQ(timers.getMMissionTimeStructVec().size(), 2u);
    EXPECT_EQ(wounded(0), 24);
    EXPECT_EQ(wounded(1), 8);
}

TEST_F(Marches, AGarrisonOccupiesNothingAndLosesNoMoreThanItHas) {
    marches.setDefendMission(3);
    // Marches without a position hold {0, 0}, so this tile must not look occupied because of them.
    EXPECT_FALSE(marches.haveMission({0, 0}));
    EXPECT_EQ(marches.getDefendMissionNumber(), 1);

    troops.deleteMissionDeathArmy(3, std::vector<MonsterStruct>{{1, 1, 5}, {2, 1, 50}});
    EXPECT_EQ(armyFormOf(troops.armyOf(3).value()), (ArmyForm{{{1, 1, 15}, {2, 1, 0}}}));
    // Losses of a garrison are taken from its army alone and add no wounded at home.
    EXPECT_EQ(wounded(0), 0);
}

TEST(MarchLeg, NothingDividesByZero) {
    EXPECT_EQ(gatheringLegSeconds(300, 0, 1000), 300);
    EXPECT_EQ(gatheringLegSeconds(300, 1000, 1000), 300);
    EXPECT_EQ(gatheringLegSeconds(300, 5, 0), 300);
    EXPECT_EQ(gatheringLegSeconds(0, 250, 1000), 0);
    // The exact result is far beyond the range of an int, and it must not wrap round to a negative
    // time.
    EXPECT_GT(gatheringLegSeconds(2'000'000'000, 999'999, 1'000'000), 0);
    EXPECT_EQ(legProgress(300, 400), 0.25f);
    EXPECT_EQ(legProgress(0, 0), 1);
}

}  // namespace
}  // namespace game
