/*
 * Reads the daily tasks from their config file and interprets the numbers that describe plan
 * tasks. The functions keep no state, and unknown input gives a default instead of an error.
 */
#include "tasks/rules/Tasks.h"

#include <array>

#include "engine/storage/Files.h"
#include "shell/rules/Text.h"

namespace game {

std::vector<DailyTasksStruct> loadDailyTasks(const std::string& folder) {
    const engine::Json file = engine::files::readPlist(folder + "config_daliy_mission.plist");
    std::vector<DailyTasksStruct> tasks;
    for (const auto& [category, entries] : file["Datas"].members()) {
        for (const auto& [code, fields] : entries.members()) {
            // Values beside the task records that are not objects are skipped.
            if (!fields.isObject()) continue;
            DailyTasksStruct& task = tasks.emplace_back();
            task.type = myConvert<int>(category);
            task.code = myConvert<int>(code);
            task.numberLimit = fields["NumberLimit"].asInt();
            task.description = fields["Description"].asString();
            for (const auto& [key, amount] : fields["Award"].members()) task.award[key] = amount.asInt();
        }
    }
    return tasks;
}

std::array<int, 3> conditionNumbers(std::string_view condition) {
    std::vector<int> numbers = stringToIntVector(condition, "-");
    // Pads with zeros and drops what is beyond three: "2-3" becomes 2, 3, 0.
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::string_view progressCaptionKey(int typeA, int typeB) {
    // Tested first, as the breeding task is the one building task with a caption of its own.
    if (typeA == kBuildingTasks && typeB == kBreedingTask) return "L_dqsl";
    return typeA == kOutputTasks ? "L_dqcl" : "L_jd";
}

BuildingType taskBuilding(int typeB) {
    using enum BuildingType;
    static constexpr std::array kBuildings{CommandCenter, SourceOfInfection, IronFactory,
                                           OilFactory,    CrystalFactory,    VirusFactory,
                                           Laboratory,    Warehouse,         BiologicalFactory};
    // Values count from 1: 1 is the command center, 9 the biological factory, and 10, the breeding
    // task, gives `None`.
    return typeB >= 1 && typeB <= static_cast<int>(kBuildings.size()) ? kBuildings[typeB - 1] : None;
}

}  // namespace game
