/*
 * Exercises ActivityData by feeding it JSON text and state pushes, then checking the resulting
 * list, reward states and waiting counts. The fixture's helpers parse the text and pass it to one
 * tracker, which is new for each test. Hero is a shared singleton that also shapes the results, so
 * its relevant values are set before each test.
 */
#include "events/ActivityData.h"

#include <gmock/gmock.h>

#include "base/Hero.h"
#include "tests/support/Messages.h"

namespace game {
namespace {

using enum RewardState;
using testing::ElementsAre;

class Activities : public testing::Test {
protected:
    // Hero outlives the fixture, and the first test leaves first pay completed; without this
    // reset, later tests would depend on run order.
    void SetUp() override {
        Hero::getInstance().setCompleteFirstPay(false);
        Hero::getInstance().setGrowthPlanNotReveice({});
    }

    void login(std::string_view rows) { events.initActivity(Json::parse(rows).value()); }
    void progress(std::string_view members) { events.setActivityData(Json::parse(members).value()); }
    void push(int id, int state) {
        events.updateActivityState({{"actId", id}, {"state", state}, {"time", Json::array({"c", "d"})}});
    }

    std::vector<int> ids() const {
        std::vector<int> all;
        for (const auto& activity : events.getActivityVector()) all.push_back(static_cast<int>(activity.id));
        return all;
    }

    ActivityData events;
};

TEST_F(Activities, TheListFollowsTheLoginAndThePushes) {
    // Looks the activity up afresh on each call, since a push can reorder the list and change its
    // times.
    const auto period = [&] {
        return ActivityData::getActivityTimeOrDes(events.getActivityDataById(ActivityId::Explore));
    };
    // Input that is not an array still leaves the built-in negative ids; -3 disappears once first
    // pay is complete.
    login("7");
    EXPECT_THAT(ids(), ElementsAre(-3, -2, -1));

    Hero::getInstance().setCompleteFirstPay(true);
    // The bare 5 is skipped, while [4, 2] is accepted without times.
    login(R"([[9, 2, "a", "b"], 5, [4, 2]])");
    EXPECT_THAT(ids(), ElementsAre(-2, -1, 9, 4));
    EXPECT_EQ(period(), "a ~ b");

    // An update moves 9 behind 4 and replaces its period.
    push(9, 2);
    EXPECT_THAT(ids(), ElementsAre(-2, -1, 4, 9));
    EXPECT_EQ(period(), "c ~ d");

    push(4, 3);
    EXPECT_EQ(events.getRateUpWholePlayer(), 0.2f);
    push(4, 0);
    EXPECT_EQ(events.getRateUpWholePlayer(), 0);

    // Discards messages from the earlier pushes, so the last check sees only those of the next
    // one.
    test::drainMessages();
    // Id 1 is not listed, so it is not added, yet both messages still go out.
    push(1, 3);
    EXPECT_THAT(ids(), ElementsAre(-2, -1, 9));
    EXPECT_THAT(test::drainMessages(), ElementsAre(DispatchMsgType::ActivitiesChanged, DispatchMsgType::BadgesChanged));
}

TEST_F(Activities, RechargeTiersOpenAtTheirThresholds) {
    const std::pair<const char*, std::array<RewardState, 3>> cases[]{
        {"[0, 0, 0, 0, 0]", {Locked, Locked, Locked}},
        {"[999, 11999, 0, 0, 0]", {Receivable, Locked, Locked}},
        {"[1000, 1000, 1, 0, 0]", {Received, Receivable, Locked}},
        {"[1000, 12000, 1, 1, 1]", {Received, Received, Received}},
    };
    for (const auto& [values, states] : cases) {
        // Doubled braces are fmt escapes, so the first row becomes {"5": [0, 0, 0, 0, 0]}.
        progress(fmt::format(R"({{"5": {}}})", values));
        for (int tier = 1; tier <= 3; ++tier) {
            // Tiers count from 1 but the array from 0. In the second row, 999 keeps tier 2 locked
            // although the other number is 11999.
            EXPECT_EQ(events.getRechargeAwardState(static_cast<RechargeTier>(tier)), states[tier - 1]) << values;
        }
    }
}

TEST_F(Activities, CountsTheWaitingRewards) {
    // Bounds are inclusive: 30 and 5 give two waiting rewards, 31 and 6 none. State 2 gives none
    // for ids 1 and 3.
    const struct {
        const char* list;
        const char* progress;
        int waiting;
    } cases[]{
        {"[]", "null", 0},
        {"[[9, 2]]", "null", 1},
        {"[[9, 2]]", R"({"9": {"base": [1, 0, 0]}})", 0},
        {"[[1, 3], [3, 3]]", R"({"1": [30, 0], "3": [5, 0]})", 2},
        {"[[1, 3], [3, 3]]", R"({"1": [31, 0], "3": [6, 0]})", 0},
        {"[[1, 3], [3, 3]]", R"({"1": [0, 0], "3": [1, 1]})", 0},
        {"[[1, 2], [3, 2]]", R"({"1": [1, 0], "3": [1, 0]})", 0},
        {"[]", R"({"2": [[5, 1], [10, 0], [15, 0]], "5": [1, 1, 0, 0, 0], "6": [[1, 1, 100, 0]], "7": [0]})", 4},
        {"[]", R"({"2": [[5, 1]], "5": [1, 1, 1, 0, 0], "6": [[1, 1, 99, 0], [2, 1, 100, 1]], "7": [1]})", 0},
    };
    for (const auto& test : cases) {
        // Clears the previous row's list and progress, which would otherwise leak into this count.
        events = {};
        login(test.list);
        progress(test.progress);
        EXPECT_EQ(events.getActivityTipsNumber(), test.waiting) << test.list << test.progress;
    }
}

TEST_F(Activities, RewardsAreEarnedAndThenReceived) {
    events.increateMonsterCreate(2, 3, 99);
    EXPECT_EQ(events.getCreateMonsterState(2, 3), Locked);
    // Brings the total to 99 + 1 = 100, where the reward opens.
    events.increateMonsterCreate(2, 3, 1);
    EXPECT_EQ(events.getCreateMonsterState(2, 3), Receivable);
    events.receiveCreateMonster(2, 3);
    EXPECT_EQ(events.getCreateMonsterState(2, 3), Received);

    events.increaseMonsterRoad(10);
    EXPECT_EQ(events.getMonsterRoadState(10), Receivable);
    events.receiveMonsterRoad(10);
    // Further progress must not reopen a reward already received.
    events.increaseMonsterRoad(10);
    EXPECT_EQ(events.getMonsterRoadState(10), Received);
}

TEST_F(Activities, OwnRecordsWaitForTheFirstFetch) {
    events.pushRecordData("01/01 10:00", "1-1-5");
    events.setIsRequsetRecordData(true);
    // Rows hold the record before the time, the reverse of pushRecordData's arguments; the bare 3
    // is skipped.
    events.initRecordData(Json::parse(R"([["1-1-5", "01/01 10:00"], 3])").value());
    events.pushRecordData("01/02 10:00", "2-1-5");
    // Asserts rather than expects, so a short list stops the test before it is indexed. The two
    // entries are the fetched one and the later push.
    ASSERT_EQ(events.breedingRecords().size(), 2u);
    EXPECT_EQ(events.breedingRecords()[0].record, "1-1-5");
}

}  // namespace
}  // namespace game
