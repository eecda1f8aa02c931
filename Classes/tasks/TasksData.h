#pragma once

#include <string>
#include <vector>

#include "base/rules/ResourceType.h"
#include "shell/Prelude.h"
#include "tasks/rules/Tasks.h"

namespace game {

struct PlanMissionConfig;

/// The player's daily and plan tasks, and the counts of their unclaimed rewards. Rows that name no task change
/// nothing; a search that finds nothing gives a record whose `type` (daily) or `code` (plan) is -1.
class TasksData {
public:
    static TasksData& getInstance();
    /// Back to the empty model.
    static void destroyInstance() { getInstance() = {}; }
    /// Forgets the tasks; the counts stay until the next login.
    void clearAllData();

    // Daily tasks
    /// Does nothing when they are loaded.
    void loadTasksDataFromFiles();
    /// Asks the server to push the daily progress.
    static void requestDownLoadData();
    bool getIsDailyTaskDown() const { return isDailyTaskDown_; }
    void setIsDailyTaskDown(bool arrived) { isDailyTaskDown_ = arrived; }
    /// Replaces the whole progress by rows of [type, code, progress, state].
    void updateTasksData(const Json& rows);
    /// With `count`, a completed task raises the count of rewards. Before the progress has arrived, asks for it.
    void updateTasksProgress(int type, int code, int amount, bool count);
    /// The server's `state` is 0 for not received and 1 for received.
    void updateTaskStatus(int type, int code, int state);
    void setAddStatus(int type, int received);
    void updateAdditionData(int type, bool count);
    /// A category's tasks without its additional one.
    std::vector<DailyTasksStruct> getTaskStruct(int type) const;
    DailyTasksStruct getAdditionData(int type) const { return getDailyTaskStruct(type, kAdditionalTaskCode); }
    DailyTasksStruct getDailyTaskStruct(int type, int code) const;
    int getFinishDailyTask() const;

    // Plan tasks, from rows of [typeA, typeB, code, done]
    void initNormalTasksData(const Json& rows);
    /// Replaces a received task by those that it unlocks.
    void updateNormalTasksData(int typeA, int typeB, int code, const Json& unlock);
    const std::vector<NormalTasksStruct>& getNormalTasks() const { return normalTasks_; }
    NormalTasksStruct getNormalTaskStruct(int typeA, int typeB, int code) const;
    int getFinishNormalTask() const;
    /// A completed task waits on the HUD's strip, until it is deleted.
    void initDoneNormalTasksData(int typeA, int typeB, int code);
    void deleteDoneTaskData(int typeA, int typeB, int code);
    /// The task for the HUD's strip, and its fallback.
    NormalTasksStruct getNormalMainTaskData() const;
    NormalTasksStruct getNormalTaskData() const;

    /// All three are empty for a task of an unknown kind.
    static std::string getNormalTaskDes(const PlanMissionConfig& config);
    static std::string getNormalTaskIcon(const PlanMissionConfig& config);
    static std::string getNormalTaskProgress(const PlanMissionConfig& config);
    static BuildingType changeTaskEnumToBuildingEmnu(int typeB) { return taskBuilding(typeB); }
    /// The hourly output of a resource, with every bonus.
    static int getCapacity(ResourceType resource);

    // Unclaimed rewards. Raising and lowering post `BadgesChanged`, and stop at 0.
    int getNormalTaskNotRecNum() const { return normalTaskNotRecNum_; }
    void setNormalTaskNotRecNum(int count) { normalTaskNotRecNum_ = count; }
    void increaseNotRecNormalTask(int count);
    void decreaseNotRecNormalTask(int count) { increaseNotRecNormalTask(-count); }
    int getDailyTaskNotRecNum() const { return dailyTaskNotRecNum_; }
    void setDailyTaskNotRecNum(int count) { dailyTaskNotRecNum_ = count; }
    void increaseNotRecDailyTask(int count);
    void decreaseNotRecDailyTask(int count) { increaseNotRecDailyTask(-count); }

private:
    DailyTasksStruct* findDaily(int type, int code);

    std::vector<DailyTasksStruct> dailyTasks_;
    std::vector<NormalTasksStruct> normalTasks_;
    std::vector<NormalTasksStruct> doneMainTasks_;
    bool isDailyTaskDown_ = false;
    int normalTaskNotRecNum_ = 0;
    int dailyTaskNotRecNum_ = 0;
};

}  // namespace game
