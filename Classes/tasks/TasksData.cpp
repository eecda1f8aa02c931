/*
 * Keeps the player's daily and plan tasks and the two counts behind their badges. Daily tasks are
 * loaded from files, then updateTasksData lays the server's progress and states over them; until
 * that has happened, progress reports only trigger a request. A daily task that completes moves
 * its category's additional task one step on. Plan tasks come from the server, and done ones kept
 * in a separate list take precedence when a single task is to be shown.
 */
#include "tasks/TasksData.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/rules/Economy.h"
#include "base/rules/Saturate.h"
#include "net/MsgDispatch.h"
#include "net/SocketChat.h"
#include "production/LabResearchData.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"

namespace game {
namespace {

/// The server's states of a daily task.
constexpr int kNotReceived = 0;
constexpr int kReceived = 1;

void postBadges() {
    post(DispatchMsgType::BadgesChanged);
}

// Both badge counts change through here when tasks are added or taken one by one. The sum
// saturates instead of overflowing and stops at 0, so a count of 1 changed by -3 becomes 0.
void changeCount(int& count, int by) {
    count = std::max(saturatingAdd(count, by), 0);
    postBadges();
}

std::vector<NormalTasksStruct> readNormalTasks(const Json& rows) {
    std::vector<NormalTasksStruct> tasks;
    for (const Json& row : rows.items()) {
        // Columns are typeA, typeB, code and done; a row that is no array is skipped.
        if (row.isArray()) tasks.push_back({row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asInt()});
    }
    return tasks;
}

// Searches from the end, so among duplicates the latest entry wins; without a match it returns a
// default-built task, not an error.
template <class Task, class Predicate>
Task lastOrNone(const std::vector<Task>& tasks, Predicate matches) {
    const auto found = std::find_if(tasks.rbegin(), tasks.rend(), matches);
    return found == tasks.rend() ? Task{} : *found;
}

auto isDaily(int type, int code) {
    return [=](const DailyTasksStruct& task) { return task.type == type && task.code == code; };
}

auto isNormal(int typeA, int typeB, int code) {
    return [=](const NormalTasksStruct& task) { return task.is(typeA, typeB, code); };
}

}  // namespace

TasksData& TasksData::getInstance() {
    static TasksData instance;
    return instance;
}

void TasksData::clearAllData() {
    dailyTasks_.clear();
    normalTasks_.clear();
    doneMainTasks_.clear();
    // Makes the next progress report ask the server for the totals again.
    isDailyTaskDown_ = false;
}

void TasksData::increaseNotRecNormalTask(int count) {
    changeCount(normalTaskNotRecNum_, count);
}

void TasksData::increaseNotRecDailyTask(int count) {
    changeCount(dailyTaskNotRecNum_, count);
}

// Daily tasks

void TasksData::loadTasksDataFromFiles() {
    // Loading again would discard the progress and states held in the list, and translate
    // descriptions anew.
    if (!dailyTasks_.empty()) return;
    dailyTasks_ = loadDailyTasks(PlatformOperation::getUIPath());
    for (DailyTasksStruct& task : dailyTasks_) {
        if (!task.description.empty()) task.description = tr(task.description);
    }
}

void TasksData::requestDownLoadData() {
    SocketChat::getInstance().sendInfoToServerWithAuto(GameOperateType::DailyMisProgress);
}

// The pointer goes into dailyTasks_, so do not keep it across a sort, reload or clear:
// updateTaskStatus reorders the list.
DailyTasksStruct* TasksData::findDaily(int type, int code) {
    const auto found = std::ranges::find_if(dailyTasks_, isDaily(type, code));
    return found == dailyTasks_.end() ? nullptr : &*found;
}

void TasksData::updateTasksData(const Json& rows) {
    isDailyTaskDown_ = true;
    // Reset first, because the rows carry totals that updateTasksProgress adds to what is there.
    for (DailyTasksStruct& task : dailyTasks_) {
        task.progress = 0;
        task.status = DailyTaskStatus::InProgress;
    }
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        const int type = row[0].asInt();
        const int code = row[1].asInt();
        if (code == kAdditionalTaskCode) {
            // Sets the state outright, so the order of rows matters: an additional task becomes
            // Received only if its row is handled before the row that completes its category.
            setAddStatus(type, row[3].asInt());
        } else {
            // Counting is off here, since the badge count is computed afresh after the loop.
            updateTasksProgress(type, code, row[2].asInt(), false);
            updateTaskStatus(type, code, row[3].asInt());
        }
    }
    dailyTaskNotRecNum_ = getFinishDailyTask();
    postBadges();
}

void TasksData::updateTasksProgress(int type, int code, int amount, bool count) {
    if (!isDailyTaskDown_) {
        // The amount is not kept: the answer carries the totals.
        loadTasksDataFromFiles();
        requestDownLoadData();
        return;
    }
    DailyTasksStruct* task = findDaily(type, code);
    if (!task) return;

    // With a limit of 5 and a progress of 4, an amount of 3 gives 5.
    task->progress = std::min(saturatingAdd(task->progress, amount), task->numberLimit);
    // A task gets past this line once, when it first reaches its limit; later reports must not
    // advance the additional task again.
    if (task->progress < task->numberLimit || task->status != DailyTaskStatus::InProgress) return;
    task->status = DailyTaskStatus::Complete;
    if (count) increaseNotRecDailyTask(1);
    updateAdditionData(type, count);
}

void TasksData::updateAdditionData(int type, bool count) {
    DailyTasksStruct* task = findDaily(type, kAdditionalTaskCode);
    if (!task) return;
    // Counts one completed task of the category. With a limit of 3, the third call goes on to the
    // status, and further calls return early.
    if (task->progress >= task->numberLimit || ++task->progress < task->numberLimit) return;

    // An additional task that is complete before its category is one whose reward the server has paid already.
    if (task->status == DailyTaskStatus::Complete) {
        task->status = DailyTaskStatus::Received;
    } else if (task->status == DailyTaskStatus::InProgress) {
        task->status = DailyTaskStatus::Complete;
        if (count) increaseNotRecDailyTask(1);
    }
}

void TasksData::setAddStatus(int type, int received) {
    if (DailyTasksStruct* task = findDaily(type, kAdditionalTaskCode)) {
        task->status = received != 0 ? DailyTaskStatus::Complete : DailyTaskStatus::InProgress;
    }
}

void TasksData::updateTaskStatus(int type, int code, int state) {
    if (DailyTasksStruct* task = findDaily(type, code)) {
        if (state == kNotReceived && task->progress == task->numberLimit) task->status = DailyTaskStatus::Complete;
        if (state == kReceived) task->status = DailyTaskStatus::Received;
    }
    // Stable, so tasks of equal status keep their order.
    std::ranges::stable_sort(dailyTasks_, compareByStatus);
}

std::vector<DailyTasksStruct> TasksData::getTaskStruct(int type) const {
    std::vector<DailyTasksStruct> tasks;
    for (const DailyTasksStruct& task : dailyTasks_) {
        // The additional task shares the type of its category but is left out of the list.
        if (task.type == type && task.code != kAdditionalTaskCode) tasks.push_back(task);
    }
    return tasks;
}

DailyTasksStruct TasksData::getDailyTaskStruct(int type, int code) const {
    return lastOrNone(dailyTasks_, isDaily(type, code));
}

int TasksData::getFinishDailyTask() const {
    return static_cast<int>(std::ranges::count(dailyTasks_, DailyTaskStatus::Complete, &DailyTasksStruct::status));
}

// Plan tasks

void TasksData::initNormalTasksData(const Json& rows) {
    normalTasks_ = readNormalTasks(rows);
}

void TasksData::updateNormalTasksData(int typeA, int typeB, int code, const Json& unlock) {
    // The finished task leaves before its successors enter. Removal does not touch the badge
    // count; each unlocked task that is already done raises it by one.
    std::erase_if(normalTasks_, isNormal(typeA, typeB, code));
    for (const NormalTasksStruct& task : readNormalTasks(unlock)) {
        normalTasks_.push_back(task);
        if (task.done != 0) increaseNotRecNormalTask(1);
    }
}

NormalTasksStruct TasksData::getNormalTaskStruct(int typeA, int typeB, int code) const {
    return lastOrNone(normalTasks_, isNormal(typeA, typeB, code));
}

int TasksData::getFinishNormalTask() const {
    return static_cast<int>(std::ranges::count(normalTasks_, 1, &NormalTasksStruct::done));
}

void TasksData::initDoneNormalTasksData(int typeA, int typeB, int code) {
    doneMainTasks_.push_back({typeA, typeB, code, 1});
}

void TasksData::deleteDoneTaskData(int typeA, int typeB, int code) {
    const auto found = std::ranges::find_if(doneMainTasks_, isNormal(typeA, typeB, code));
    // Removes one entry only; a task entered twice needs two calls.
    if (found != doneMainTasks_.end()) doneMainTasks_.erase(found);
}

NormalTasksStruct TasksData::getNormalMainTaskData() const {
    // The done task entered last is shown before any open one.
    if (!doneMainTasks_.empty()) return doneMainTasks_.back();
    return lastOrNone(normalTasks_, [](const NormalTasksStruct& task) {
        const PlanMissionConfig config =
            GameConfigData::getInstance().getFixedPlanMissionData(task.typeA, task.typeB, task.code);
        // The typeA comparison rejects a config row that does not belong to the task.
        return config.typeA == task.typeA && config.main;
    });
}

NormalTasksStruct TasksData::getNormalTaskData() const {
    if (!doneMainTasks_.empty()) return doneMainTasks_.back();
    // Takes the first building task, whereas getNormalMainTaskData takes the last match.
    const auto found = std::ranges::find(normalTasks_, kBuildingTasks, &NormalTasksStruct::typeA);
    return found == normalTasks_.end() ? NormalTasksStruct{} : *found;
}

int TasksData::getCapacity(ResourceType resource) {
    const Hero& hero = Hero::getInstance();
    const ConfigTables& tables = GameConfigData::getInstance();
    const std::optional<OutputBoost> boost = outputBoost(tables, resource);
    // A boost counts only while it has time left; otherwise its rate enters the output as 0.
    const bool boosted = boost && TimeController::getInstence().getGainTime(boost->gain) > 0;
    return hourlyOutput(tables, hero.getBuildingValues(), resource,
                        {.boost = boosted ? boost->rate : 0,
                         .campaign = hero.getResourceProWithPveBuff(),
                         .research = LabResearchData::getInstance().getAddition(outputResearch(resource))});
}

}  // namespace game
