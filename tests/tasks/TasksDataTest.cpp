/*
 * Checks how TasksData keeps daily tasks by category and plan tasks by kind. The daily tests feed
 * a JSON push through one helper, then step progress or push again and read back status, order and
 * counts. The plan tests either follow the two strip slots as tasks arrive, finish and leave, or
 * hand single tasks to the static functions that word and picture them.
 */
#include <gmock/gmock.h>

#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using enum DailyTaskStatus;

/// In the sample table, the first category has four tasks with the limits 10, 2, 1 and 1.
class Tasks : public test::PlayerTest {
protected:
    void receiveProgress(std::string_view rows) {
        // The rows carry only numbers, so the tables that give tasks their limits and texts are
        // loaded first.
        tasks.loadTasksDataFromFiles();
        tasks.updateTasksData(json(rows));
    }
};

TEST_F(Tasks, ProgressBeforeTheFirstPushIsNotKept) {
    tasks.updateTasksProgress(1, 1, 4, true);
    EXPECT_EQ(tasks.getDailyTaskStruct(1, 1).description, "Breed monsters");
    EXPECT_EQ(tasks.getDailyTaskStruct(1, 1).progress, 0);
}

TEST_F(Tasks, CompletingACategoryCompletesItsAdditionalTask) {
    receiveProgress("[[1, 1, 7, 0]]");
    // Task 1 starts at 7 and takes two steps of 4, but stops at its limit of 10. Tasks 2 and 3
    // fill up in one step, and task 4, still open, holds the additional task back.
    for (const int code : {1, 1, 2, 3}) tasks.updateTasksProgress(1, code, 4, true);
    EXPECT_EQ(tasks.getDailyTaskStruct(1, 1).progress, 10);
    EXPECT_EQ(tasks.getAdditionData(1).status, InProgress);

    tasks.updateTasksProgress(1, 4, 1, true);
    EXPECT_EQ(tasks.getAdditionData(1).status, Complete);
    // The four tasks and the additional one are complete but not received, which makes 5.
    EXPECT_EQ(tasks.getDailyTaskNotRecNum(), 5);
}

TEST_F(Tasks, APushReplacesTheDayAndSortsByStatus) {
    // Code -1 addresses the additional task. Only task 2 is full without being received, so it
    // comes first and is the 1 counted below. The unknown task 9 and the bare 5 must not disturb
    // the other rows.
    receiveProgress("[[1,-1,0,1], [1,1,10,1], [1,2,2,0], [1,3,1,1], [1,4,1,1], [9,9,9,9], 5]");
    EXPECT_EQ(tasks.getAdditionData(1).status, Received);
    EXPECT_EQ(tasks.getTaskStruct(1).front().code, 2);
    EXPECT_EQ(tasks.getDailyTaskNotRecNum(), 1);

    // The helper also loads the tables again, so this shows the effect of a reload and an empty
    // push together.
    receiveProgress("[]");
    EXPECT_EQ(tasks.getAdditionData(1).progress, 0);
    EXPECT_EQ(tasks.getDailyTaskNotRecNum(), 0);
}

TEST_F(Tasks, TheStripPrefersWhatIsDoneThenTheMainTask) {
    tables.planMissions = {{.typeA = 1, .typeB = 1, .code = 1, .main = true}};
    tasks.initNormalTasksData(json("[[1,1,1,0], [2,3,2,0], [2,1,4,1]]"));
    EXPECT_TRUE(tasks.getNormalMainTaskData().is(1, 1, 1));
    EXPECT_TRUE(tasks.getNormalTaskData().is(2, 3, 2));

    tasks.initDoneNormalTasksData(2, 1, 4);
    EXPECT_TRUE(tasks.getNormalMainTaskData().is(2, 1, 4));
    tasks.deleteDoneTaskData(2, 1, 4);

    tasks.updateNormalTasksData(1, 1, 1, json("[[3,1,1,1]]"));
    EXPECT_EQ(tasks.getNormalMainTaskData().code, -1);
    EXPECT_EQ(tasks.getNormalTaskNotRecNum(), 1);
    // Taking 3 from a count of 1 must stop at 0 rather than go negative.
    tasks.decreaseNotRecNormalTask(3);
    EXPECT_EQ(tasks.getNormalTaskNotRecNum(), 0);
}

TEST_F(Tasks, PlanTasksAreWordedByTheirKind) {
    // The functions under test get only the task, so levels, counts and output come from the
    // shared state set up here. The two properties sum to 400; the 500/h expected below is a
    // quarter more, with the iron gain running.
    tables.buildings = {{.type = BuildingType::CommandCenter, .level = 2, .propertyA = 100},
                        {.type = BuildingType::IronFactory, .level = 3, .propertyA = 300}};
    BuildingData::initBuildingData(json("[[1,2,0,0], [2,3,1,0]]"));
    monsters.updatePlayerMonsterVec(2, 1, 6);
    timers.pushBackGainTime(GainType::IronOutput, 1);

    const struct {
        PlanMissionConfig task;
        const char *description, *progress;
    } cases[]{
        {{1, 2, 1, "25-3"}, "Clear story stage #25-3", "Not done"},
        {{2, 1, 1, "4"}, "Command Centre to level 4", "Level 2"},
        {{2, 3, 1, "2"}, "Build Iron Works X2", "1/2"},
        {{2, 3, 2, "5"}, "Iron Works to level 5", "Level 3"},
        {{2, 10, 1, "2-1-20"}, "Breed Bloodling X20", "6"},
        {{3, 1, 1, "900"}, "Produce 900 iron an hour", "500/h"},
        {{3, 4, 1, "900"}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TasksData::getNormalTaskDes(c.task), c.description);
        EXPECT_EQ(TasksData::getNormalTaskProgress(c.task), c.progress);
    }
}

TEST_F(Tasks, PlanTasksArePicturedByWhatTheyRaise) {
    // The number in a condition is not always the picture's number: 1 and 4 are taken as they are,
    // but 25-3 gives picture 20. A kind without a picture gives an empty name.
    const struct {
        PlanMissionConfig task;
        const char* icon;
    } cases[]{
        {{1, 1, 1, "1"}, "iconMRank-1.png"},
        {{1, 2, 1, "25-3"}, "iconMRank-20.png"},
        {{1, 3, 1, "10"}, "Exp.png"},
        {{1, 4, 1, "3"}, "prestige.png"},
        {{1, 5, 1, "4"}, "iconMRank-4.png"},
        {{3, 2, 1, "900"}, "Goods_1_23.png"},
        {{1, 6, 1, "1"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TasksData::getNormalTaskIcon(c.task), c.icon) << c.task.typeB;
}

}  // namespace
}  // namespace game
