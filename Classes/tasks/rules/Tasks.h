#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/rules/BuildingType.h"

/// The records of daily and plan tasks.
namespace game {

enum class DailyTaskStatus { InProgress = 2, Complete = 3, Received = 4 };

/// The code of the task that is completed by completing the others of its category.
inline constexpr int kAdditionalTaskCode = -1;

struct DailyTasksStruct {
    int type = -1;  ///< The category, 1 to 4; -1 in the record that stands for no task.
    int code = 0;
    int numberLimit = 0;
    int progress = 0;
    std::string description;  ///< A text key as loaded; the model holds its text.
    std::map<std::string, int> award;
    DailyTaskStatus status = DailyTaskStatus::InProgress;
};

/// The groups of plan tasks: the values of `typeA`.
enum PlanTaskGroup : int { kPlayerTasks = 1, kBuildingTasks, kOutputTasks };
/// The values of `typeB` in the player's group.
enum PlayerTask : int { kRaidTask = 1, kStoryTask, kLevelTask, kPrestigeTask, kMedalRankTask };
/// The `typeB` of the building task that asks for monsters.
inline constexpr int kBreedingTask = 10;

/// One step of a chain of plan tasks.
struct NormalTasksStruct {
    int typeA = 0;
    int typeB = 0;
    int code = -1;  ///< -1 in the record that stands for no task.
    int done = 0;   ///< 1 when the reward can be received.

    bool is(int a, int b, int step) const { return typeA == a && typeB == b && code == step; }
    bool operator==(const NormalTasksStruct&) const = default;
};

/// Reads "config_daliy_mission.plist" from `folder`. No file gives no tasks.
std::vector<DailyTasksStruct> loadDailyTasks(const std::string& folder);

inline bool compareByStatus(const DailyTasksStruct& a, const DailyTasksStruct& b) {
    return a.status < b.status;
}

/// The building that a building task's `typeB` names; `None` for any other value.
BuildingType taskBuilding(int typeB);
/// The numbers of a plan task's condition, such as "2-3-50"; those that it lacks are 0.
std::array<int, 3> conditionNumbers(std::string_view condition);
/// The key of the text that goes before a plan task's progress.
std::string_view progressCaptionKey(int typeA, int typeB);

}  // namespace game
