// How `TasksData` words and pictures a plan task.

#include <algorithm>
#include <array>

#include "base/Hero.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/Locallanguage.h"
#include "shell/rules/ConfigRows.h"
#include "tasks/TasksData.h"

namespace game {
namespace {

// Caps the icon of story tasks: a condition that starts with 25 shows iconMRank-20.png.
constexpr int kHighestRankIcon = 20;

// One row of the table that maps a task's typeA and typeB to its text key.
struct Wording {
    int typeA;
    int typeB;
    std::string_view key;
    /// For a chain whose first step asks for a number of buildings, where the later ones ask for a level.
    std::string_view countKey{};
};

// A pair missing here, breeding aside, gets an empty description, icon and progress. The array
// size must match the rows: too small does not compile, too large adds rows with empty keys.
constexpr std::array<Wording, 17> kWordings{{
    {kPlayerTasks, kRaidTask, "L_gdwj"},
    {kPlayerTasks, kStoryTask, "L_tggk"},
    {kPlayerTasks, kLevelTask, "L_gddj"},
    {kPlayerTasks, kPrestigeTask, "L_swdj"},
    {kPlayerTasks, kMedalRankTask, "L_jxdj"},
    {kBuildingTasks, 1, "L_zhzxdj"},
    {kBuildingTasks, 2, "L_grydj", "L_yygry"},
    {kBuildingTasks, 3, "L_gtcdj", "L_yygtc"},
    {kBuildingTasks, 4, "L_sygcdj", "L_yysyc"},
    {kBuildingTasks, 5, "L_sjgcdj", "L_yysjgc"},
    {kBuildingTasks, 6, "L_bdgcdj", "L_yybdgc"},
    {kBuildingTasks, 7, "L_kyzxdj"},
    {kBuildingTasks, 8, "L_ckdj"},
    {kBuildingTasks, 9, "L_swsccdj"},
    {kOutputTasks, 1, "J_gtxs"},
    {kOutputTasks, 2, "J_syxs"},
    {kOutputTasks, 3, "J_sjxs"},
}};

// The pointer leads into the static table, so it stays valid; null means that the task has no
// wording.
const Wording* wordingOf(const PlanMissionConfig& config) {
    const auto found = std::ranges::find_if(
        kWordings, [&](const Wording& row) { return row.typeA == config.typeA && row.typeB == config.typeB; });
    return found == kWordings.end() ? nullptr : &*found;
}

// Building task 2 with code 1 uses "L_yygry" and a number; with code 2 it uses "L_grydj" and a
// level. Building task 7 has no countKey and asks for a level even at code 1.
bool asksForCount(const Wording& wording, const PlanMissionConfig& config) {
    return config.code == 1 && !wording.countKey.empty();
}

// Breeding tasks are absent from kWordings, so the callers test for them before they look up a
// wording.
bool isBreeding(const PlanMissionConfig& config) {
    return config.typeA == kBuildingTasks && config.typeB == kBreedingTask;
}

std::string playerTaskIcon(const PlanMissionConfig& config) {
    const auto rankIcon = [](const auto& rank) { return fmt::format("iconMRank-{}.png", rank); };
    switch (config.typeB) {
        case kStoryTask: return rankIcon(std::min(conditionNumbers(config.comCondition)[0], kHighestRankIcon));
        // Each shows what it raises: experience makes the level, and prestige is not iron.
        case kLevelTask: return GeneralMethod::getAwardPicName("Exp");
        case kPrestigeTask: return GeneralMethod::getAwardPicName("Prestige");
        // The condition goes into the name as it stands, without the cap of story tasks: "7" gives
        // iconMRank-7.png.
        case kMedalRankTask: return rankIcon(config.comCondition);
        default: return rankIcon(1);
    }
}

}  // namespace

std::string TasksData::getNormalTaskDes(const PlanMissionConfig& config) {
    if (isBreeding(config)) {
        // A breeding condition holds three numbers in this order: monster type, monster level and
        // how many are wanted.
        const auto [type, level, number] = conditionNumbers(config.comCondition);
        return tr("L_scbz", {{"num", number}, {"name", MonsterCreateData::getMonsterName(type, level)}});
    }
    const Wording* wording = wordingOf(config);
    if (!wording) return {};

    const std::string& target = config.comCondition;
    if (config.typeA == kOutputTasks) return tr(wording->key, {{"num", myConvert<std::string>(target)}});
    // The story text has no placeholder filled; the condition is appended to its end.
    if (config.typeA == kPlayerTasks && config.typeB == kStoryTask) return tr(wording->key) + target;
    // Must come before the level wording below, which would otherwise present a number of
    // buildings as a level.
    if (asksForCount(*wording, config)) return tr(wording->countKey, {{"num", target}});
    return tr(wording->key, {{"level", target}});
}

std::string TasksData::getNormalTaskIcon(const PlanMissionConfig& config) {
    if (isBreeding(config)) {
        const std::array<int, 3> numbers = conditionNumbers(config.comCondition);
        return GeneralMethod::getAwardPicName(fmt::format("Monster_{}_{}", numbers[0], numbers[1]));
    }
    if (!wordingOf(config)) return {};

    if (config.typeA == kPlayerTasks) return playerTaskIcon(config);
    if (config.typeA == kBuildingTasks) return GeneralMethod::getBuildPicName(taskBuilding(config.typeB));
    // Only output tasks get this far, and their typeB is the value of a ResourceType.
    return GeneralMethod::getAwardPicName(resourceKind(static_cast<ResourceType>(config.typeB)).awardKey);
}

std::string TasksData::getNormalTaskProgress(const PlanMissionConfig& config) {
    if (isBreeding(config)) {
        const std::array<int, 3> numbers = conditionNumbers(config.comCondition);
        // Shows just the number the player has now, without the number the task asks for.
        return std::to_string(MonsterCreateData::getInstance().getMonsterNumber(numbers[0], numbers[1]));
    }
    const Wording* wording = wordingOf(config);
    if (!wording) return {};

    if (config.typeA == kPlayerTasks) return tr("L_wwc");
    // The player's present hourly output, with boosts and research, not the target.
    if (config.typeA == kOutputTasks)
        return tr("L_xs", {{"num", getCapacity(static_cast<ResourceType>(config.typeB))}});

    const Hero& hero = Hero::getInstance();
    const BuildingType building = taskBuilding(config.typeB);
    if (asksForCount(*wording, config)) {
        // Buildings owned against buildings wanted: two owned of three wanted reads "2/3".
        return fmt::format("{}/{}", hero.getBuildingByType(building).size(), config.comCondition);
    }
    // The highest level among the player's buildings of this type stands for the progress.
    return tr("L_dsj", {{"level", hero.getMaxLevelByType(building)}});
}

}  // namespace game
