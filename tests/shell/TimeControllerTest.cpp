/*
 * Drives the countdowns of buildings, research, production, marches, garrisons, boosts and
 * attacks, and checks what each leaves behind. Server rows or single entries fill the timer
 * singleton; the scheduler then ticks it in steps of one second, and finished work shows up in the
 * hero, the monster stock or the messages on screen. Time spent away takes another path: the
 * moment of leaving is noted, the clock is moved and the whole gap is charged at once. Since these
 * singletons outlive a test, the fixture empties them before and after each one.
 */
#include "shell/TimeController.h"

#include <gmock/gmock.h>

#include <climits>

#include "base/Hero.h"
#include "engine/core/Scheduler.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "shell/Switches.h"
#include "tests/support/DeviceTest.h"
#include "world/HeroTroopsData.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;

constexpr auto kFirst = ResearchType::IronOutput;
constexpr auto kSecond = ResearchType::OilOutput;

class Countdowns : public test::DeviceTest {
protected:
    Countdowns() { forgetAll(); }
    ~Countdowns() override { forgetAll(); }

    void forgetAll() {
        timers.clearAllVector();
        timers.clearBeAttackData();
        timers.initUnionGarrisionData({});
        timers.setPowerTime(0);
        hero = {};
        MonsterCreateData::destroyInstance();
        LabResearchData::destroyInstance();
    }
    static Json rows(std::string_view text) { return Json::parse(text).value(); }
    // Single seconds, not one long step, let a queue finish its front entry and move on to the
    // next as it does in play.
    static void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) Scheduler::main().update(1);
    }
    // The moment of leaving must be set before the clock moves, as the gap is measured from it.
    // The scheduler does not run here, so no regular tick mixes with the charge.
    void stayAway(double seconds) {
        timers.setLastUpdateTime();
        Clock::advance(seconds);
        timers.updateAllTime();
    }

    TimeController& timers = TimeController::getInstence();
    Hero& hero = Hero::getInstance();
    MonsterCreateData& monsters = MonsterCreateData::getInstance();
};

TEST_F(Countdowns, AFinishedUpgradeRaisesItsBuildingAndSaysWhatItUnlocks) {
    // The first row is a level 3 building with 2 seconds left, the second a new one at level 0
    // with 60 left, hence 58 after two ticks.
    BuildingData::initBuildingData(rows("[[1,3,0,2], [5,0,1,60]]"));
    pass(2);
    EXPECT_EQ(CommandCenterData::getInstance().getLevel(), 4);
    EXPECT_THAT(shownTexts(), ElementsAre("Command Centre reached level 4."));
    EXPECT_EQ(timers.getTime(100), -1);
    EXPECT_EQ(timers.getTime(BuildingType::Warehouse, 1), 58);

    // Setting the time to zero completes the building at once, without waiting for a tick.
    timers.setTimeToZero(BuildingType::Warehouse, 1);
    ASSERT_EQ(hero.getBuildingByType(BuildingType::Warehouse).size(), 1u) << "loaded while under construction";
    EXPECT_EQ(hero.getMaxLevelByType(BuildingType::Warehouse), 1);
    EXPECT_TRUE(timers.getBuildingVec().empty());

    // Level 5 adds a second line to the message naming what is unlocked; level 4 above had the
    // single line.
    BuildingData::initBuildingData(rows("[[1,4,0,1]]"));
    pass(1);
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("level 5.\n" + tr("L_kfsys"))));
}

TEST_F(Countdowns, ANewBuildingJoinsThePlayersWhenItIsBuilt) {
    const auto lab = std::make_shared<BuildingData>(BuildingValue{600, BuildingType::Laboratory});
    timers.pushBack({1, BuildingType::Laboratory, 0, 600});
    // This countdown and the building share the number 600, which ties them together. The
    // countdown numbered 203 has no building pushed for it and simply ends.
    timers.pushBackBuilding(lab);
    timers.pushBack({1, BuildingType::IronFactory, 3, 203});
    pass(1);
    // Pointers are compared, so the player must hold the very object that was pushed, not a copy.
    EXPECT_THAT(hero.getResBuildDataVec(), ElementsAre(lab));
    EXPECT_TRUE(timers.getTimeStructVec().empty());
}

TEST_F(Countdowns, OnlyTheFrontOfEachQueueRuns) {
    // Order 1 is marked as running and has 2 seconds left, though order 2 stands before it in the
    // list. Order 3 belongs to another queue and runs beside it. The last two entries are too
    // short or no row at all, and must not disturb the rest.
    timers.initCreatingMonster(rows("[[2,1,1,7,0,0,5,0], [1,1,1,10,0,1,9,2], [3,2,1,4,1,1,9,3], [4,1], 5]"));
    timers.initEffectTime(rows("[[1,1,2,3,1,9,2], [2,1,4,1,0,9,9]]"));
    timers.initReformingMonster(rows("[[2,3,2,1,0,8,0], [1,3,2,6,1,9,2]]"));
    pass(2);
    EXPECT_EQ(monsters.getMonsterNumber(1, 1), 10);
    EXPECT_EQ(monsters.getMonsterNumber(3, 2), 6);
    EXPECT_EQ(hero.getDataFromBackpack(2, 1).number, 3);
    // Order 2 has just reached the front and still has its full 5 seconds, while order 3 ran
    // throughout: 3 - 2 = 1.
    EXPECT_EQ(timers.getMonsterTime(2), 5);
    EXPECT_EQ(timers.getMonsterTime(3), 1);
    EXPECT_EQ(timers.getEffTime(2), 9);
    EXPECT_EQ(timers.getMonsterReformTime(2), 8);
}

TEST_F(Countdowns, AnOrderIsFinishedOrRefundedOnlyOnce) {
    timers.initReformingMonster(rows("[[1,3,2,6,1,9,9], [2,3,2,4,0,9,9]]"));
    // The second round repeats both calls for orders that are already gone, and must add neither
    // monsters nor resources.
    for (int twice = 0; twice < 2; ++twice) {
        timers.setCreateObjZero(2, ProductionQueueKind::MonsterReform);
        timers.eraseMonRefTimeByID(1, 10, 20, 30, 40, 6);
    }
    EXPECT_EQ(monsters.getMonsterNumber(3, 2), 4);
    // The cancelled order gives its 6 monsters back at level 1, the level below the one ordered,
    // along with the four resources.
    EXPECT_EQ(monsters.getMonsterNumber(3, 1), 6);
    EXPECT_EQ(hero.getHeroData(), ResourcesData(10, 20, 30, 40));
    EXPECT_EQ(timers.getReformMonsterData().id, kNoCountdown);
}

TEST_F(Countdowns, OnlyAReturningMarchEndsWithoutTheServer) {
    HeroTroopsData::getInstance().addArmy(1, HeroTroopsData::initMissionTroops(rows("[[2,1,8],[],[],[],[],[]]")));
    timers.marchTimePushback({1, 1, MarchState::Marching});
    pass(3);
    ASSERT_EQ(timers.getMMissionTimeStructVec().size(), 1u);
    // The march ran out after one second but stays listed at 0, waiting for a new state.
    EXPECT_EQ(timers.getMissionTime(1), 0);

    // The same march, now returning with 2 seconds to go, ends by itself and brings its 8 monsters
    // home.
    timers.updateMissionTime(1, 2, MarchState::Returning);
    pass(2);
    EXPECT_TRUE(timers.getMMissionTimeStructVec().empty());
    EXPECT_EQ(monsters.getMonsterNumber(2, 1), 8);
}

TEST_F(Countdowns, GarrisonsApproachWithNoMarchOutAndLoseNoMoreThanTheyHave) {
    timers.initUnionGarrisionData(rows(R"([[1,1,"Ann",2,[[1,1,5],[2,1,5],[3,1,5],[],[],[]],0], [2,2,"Bo",9,[],1]])"));
    pass(3);
    // The first garrison's 2 seconds stop at 0 instead of going negative. The second row ends in 1
    // instead of 0, and its 9 seconds do not run.
    EXPECT_EQ(timers.getUnionGarrisionData(1).remainTime, 0);
    EXPECT_EQ(timers.getUnionGarrisionData(2).remainTime, 9);

    // Losing 9 of 5 leaves 0 and the entry stays in the army; losing 2 of 5 leaves 3; the third
    // kind is not touched.
    timers.deleteGarrisionDeathArmy(1, {{1, 1, 9}, {2, 1, 2}});
    EXPECT_THAT(timers.getUnionGarrisionData(1).army,
                ElementsAre(MonsterStruct{1, 1, 0}, MonsterStruct{2, 1, 3}, MonsterStruct{3, 1, 5}));
    timers.operateUnionGarrision(1, 1);
    EXPECT_TRUE(timers.getUnionGarrisionData(1).operateFlag);
    EXPECT_FALSE(timers.getUnionGarrisionData(2).operateFlag);
}

TEST_F(Countdowns, BoostsAddUpAndAttacksExpire) {
    timers.initGainTime(rows("[[1,2,8], [5,100,2]]"));
    timers.pushBackGainTime(GainType::IronOutput, 2);
    // So many hours do not fit into an int as seconds, so the total has to stop at INT_MAX.
    timers.pushBackGainTime(GainType::Damage, INT_MAX);
    timers.initBeAttackData(rows(R"([[1,1,"Ann",3,4,9], [2,2,"Bo",3,4,2]])"));
    EXPECT_EQ(timers.getMinTimeInBeAttack(), 2);
    pass(2);
    EXPECT_EQ(timers.getGainTime(GainType::Shield), -1);
    // 100 seconds were left, 2 hours were added and 2 seconds have passed: 100 + 7200 - 2 = 7298.
    // The full length is the sum of both boosts, 2 + 2 hours.
    EXPECT_EQ(timers.getGainTime(GainType::IronOutput), 7298);
    EXPECT_EQ(timers.getFinalGainTime(GainType::IronOutput), 4 * 3600);
    EXPECT_EQ(timers.getFinalGainTime(GainType::Damage), INT_MAX);
    EXPECT_EQ(timers.getMinTimeInBeAttack(), 7);
}

TEST_F(Countdowns, TimeAwayIsSpentDownEachQueueInOrder) {
    timers.LabPushback({kFirst, 1200, 1200}, true);
    timers.LabPushback({kSecond, 1200, 1200}, false);
    timers.initCreatingMonster(rows("[[1,1,1,1,0,1,1000,1000], [2,1,1,1,0,0,1000,0], [3,1,1,1,1,1,2000,2000]]"));
    timers.setPowerTime(1800);

    // A gap below zero is ignored and must not lengthen any countdown.
    stayAway(-500);
    EXPECT_EQ(timers.getLabingData().remainTime, 1200) << "the clock was set back";
    stayAway(1800.9);
    // A second call right after the first must not charge the same gap again.
    timers.updateAllTime();
    // Of the 1800 whole seconds, order 1 uses 1000 and order 2 the other 800, leaving 200. Order 3
    // has a queue to itself: 2000 - 1800 = 200.
    EXPECT_EQ(timers.getMonsterTime(2), 200);
    EXPECT_EQ(timers.getMonsterTime(3), 200);
    EXPECT_EQ(timers.getPowerTime(), 1800);
    EXPECT_TRUE(shownTexts().empty());

    // Time away announces nothing; this tick ends the first research. The second had already paid
    // the 600 seconds left over, and the tick does not charge it yet.
    pass(1);
    EXPECT_FALSE(timers.checkPlayerData(kFirst));
    EXPECT_EQ(timers.getLabTimeStruct(kSecond).remainTime, 600);
    EXPECT_EQ(monsters.getMonsterNumber(1, 1), 1);
}

TEST_F(Countdowns, TimeAwayIgnoresTheDeviceClockBeingSetWhileAway) {
    timers.LabPushback({kFirst, 1200, 1200}, true);
    for (const double jump : {86400.0, -86400.0}) {
        timers.setLastUpdateTime();
        // A jump stands for the player setting the device's clock. Only the advance counts, so two
        // rounds take 2 * 100 from 1200.
        Clock::jump(jump);
        Clock::advance(100);
        timers.updateAllTime();
    }
    EXPECT_EQ(timers.getLabingData().remainTime, 1000);
}

TEST_F(Countdowns, NotificationsAreSpacedOutByKind) {
    BuildingData::initBuildingData(rows("[[5,2,0,90], [6,3,0,30]]"));
    timers.LabPushback({kFirst, 100, 100}, false);
    timers.LabPushback({kSecond, 50, 50}, false);
    timers.initCreatingMonster(rows("[[1,1,1,1,0,0,100,0], [2,1,1,1,1,0,50,0], [3,1,1,1,9,0,50,0]]"));
    timers.initReformingMonster(rows("[[1,1,2,1,0,100,0], [2,1,2,1,0,100,0]]"));
    timers.marchTimePushback({1, 40, MarchState::Staying});
    timers.marchTimePushback({2, 45, MarchState::Returning});
    timers.addNotification();
    EXPECT_TRUE(device->timed.empty()) << "nobody is logged in";

    hero.setHeroNickName("Ann");
    timers.addNotification();
    GeneralMethod::setOpenPush(false);
    timers.addNotification();
    // The list comes from the middle call alone: before it there was no name, and after it push
    // messages were off. The building due in 90 seconds and the march returning in 45 have no
    // entry, and the last entry falls due after three days.
    EXPECT_THAT(device->timed,
                ElementsAre(Pair(30, "Your Laboratory has reached level 4."), Key(700), Key(750), Key(100), Key(50),
                            Key(700), Key(1400), Key(40), Pair(259'200, HasSubstr("Ann"))));
    EXPECT_THAT(device->daily, ElementsAre("11:59", "17:59"));
}

}  // namespace
}  // namespace game
