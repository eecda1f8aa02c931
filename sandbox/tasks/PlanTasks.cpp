/*
 * Keeps a player's plan tasks, where claiming one opens those that name it as their
 * `limitMission`. `unlock` enters a task as Open or Done, `review` turns Open into Done once the
 * condition is met, and `claim` turns Done into Claimed and unlocks what follows. Reviews run
 * after the facts listed at the end and before the role is described. All of it works on the
 * stages in `Plan` and reads the tasks from the config tables.
 */
#include "sandbox/tasks/PlanTasks.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "sandbox/Facts.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Output.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/StoryProgress.h"
#include "sandbox/production/Monsters.h"
#include "tasks/rules/Tasks.h"

namespace sandbox {
namespace {

constexpr int kNotClaimable = 1;

/// The rewards that the veteran has left lying.
constexpr std::string_view kVeteranUnclaimed[] = {"2_1_10", "2_3_4", "1_3_4"};

// In play a task moves only forward through these, and only Done can be claimed.
enum class Stage { Open, Done, Claimed };

struct Plan {
    /// By name; a task that is not here is locked.
    std::map<std::string, Stage> stages;
    // Raids are counted here for the raid task, whose condition is a number of them.
    int raids = 0;

    // `at` throws for a name that is not there, so `contains` has to come first.
    bool isAt(const std::string& name, Stage stage) const { return stages.contains(name) && stages.at(name) == stage; }
};

std::string nameOf(const PlanMissionConfig& task) {
    return fmt::format("{}_{}_{}", task.typeA, task.typeB, task.code);
}

// What the two numbers mean depends on the kind of task. The story task reads them as a chapter
// and a level in it, the others use only the first as a minimum.
bool meetsPlayerTask(Player& player, int typeB, int first, int second) {
    const auto& chapters = player.state<StoryProgress>().chapters;
    switch (typeB) {
        case kRaidTask: return player.state<Plan>().raids >= first;
        case kStoryTask: return chapters.contains(first) && chapters.at(first).starsByLevel.contains(second);
        case kLevelTask: return heroLevel(player) >= first;
        case kPrestigeTask: return player.state<Role>().prestige.level >= first;
        case kMedalRankTask: return medalRank(player) >= first;
        default: return false;
    }
}

bool meetsBuildingTask(const Base& base, const PlanMissionConfig& task, int target) {
    const BuildingType type = taskBuilding(task.typeB);
    // On resource fields, the task with code 1 asks how many buildings stand, and the later codes
    // ask for a level. With a target of 3, code 1 wants three buildings and code 2 wants level 3.
    if (task.code != 1 || !standsOnResourceField(type)) return base.levelOf(type) >= target;
    // A building at level 0 is not counted as standing.
    const auto stands = [type](const Building& building) { return building.type == type && building.level > 0; };
    return std::ranges::count_if(base.buildings, stands) >= target;
}

bool isMet(Player& player, const PlanMissionConfig& task) {
    // Only the breeding task uses all three numbers: the first two choose the monsters and the
    // third is how many healthy ones are needed.
    const auto [first, second, third] = conditionNumbers(task.comCondition);
    if (task.typeA == kPlayerTasks) return meetsPlayerTask(player, task.typeB, first, second);
    if (task.typeA == kOutputTasks) {
        const auto resource = toResourceType(task.typeB);
        // A `typeB` that stands for no resource leaves the task unmet.
        return resource && outputOf(player, player.state<Base>().values(), *resource) >= first;
    }
    if (task.typeB == kBreedingTask) return player.state<MonsterPool>().healthy(first, second) >= third;
    return meetsBuildingTask(player.state<Base>(), task, first);
}

Json rowOf(const PlanMissionConfig& task, Stage stage) {
    return Json::array({task.typeA, task.typeB, task.code, stage == Stage::Done ? 1 : 0});
}

/// Opens the tasks that wait for `claimed`, and returns their rows.
Json unlock(Player& player, std::string_view claimed) {
    Json rows = Json::array();
    for (const PlanMissionConfig& task : configTables(player).planMissions) {
        if (task.limitMission != claimed) continue;
        // The condition may have been met while the task was locked. It then starts as Done, and
        // its row says so without a separate message.
        const Stage stage = isMet(player, task) ? Stage::Done : Stage::Open;
        player.state<Plan>().stages[nameOf(task)] = stage;
        rows.push(rowOf(task, stage));
    }
    return rows;
}

void review(Player& player) {
    Plan& plan = player.state<Plan>();
    for (const PlanMissionConfig& task : configTables(player).planMissions) {
        // Only Open tasks are tested, so one that is done is not announced again, and a locked one
        // waits for `unlock`. The cheaper test of the stage comes first.
        if (!plan.isAt(nameOf(task), Stage::Open) || !isMet(player, task)) continue;
        plan.stages[nameOf(task)] = Stage::Done;
        player.push("planMissionComplete", {{"typeA", task.typeA}, {"typeB", task.typeB}, {"code", task.code}});
    }
}

/// Those that are done come first, where the newbie guide points.
Json currentTasks(Player& player) {
    Json rows = Json::array();
    // Two passes over the table, so each group keeps the table's order. Locked and claimed tasks
    // are in neither.
    for (const Stage stage : {Stage::Done, Stage::Open}) {
        for (const PlanMissionConfig& task : configTables(player).planMissions) {
            if (player.state<Plan>().isAt(nameOf(task), stage)) rows.push(rowOf(task, stage));
        }
    }
    return rows;
}

Json claim(Player& player, const Json& body) {
    const PlanMissionConfig task = configTables(player).getFixedPlanMissionData(
        body["typeA"].asInt(), body["typeB"].asInt(), body["code"].asInt());
    const std::string name = nameOf(task);
    if (!player.state<Plan>().isAt(name, Stage::Done)) return refuse(kNotClaimable);
    // Marked before anything is paid, so a repeated claim is refused. The reward is granted before
    // `unlock` runs, so a following task whose condition the reward meets opens as Done.
    player.state<Plan>().stages[name] = Stage::Claimed;
    const Json award = grant(player, awardOf(task.award));
    return {{"award", award}, {"unlock", unlock(player, name)}};
}

void beginPlan(Player& player) {
    Plan& plan = player.state<Plan>();
    // A veteran starts with one raid behind him, which meets a raid task that asks for one.
    plan.raids = player.isVeteran() ? 1 : 0;
    unlock(player, "");
    if (!player.isVeteran()) return;
    // The table lists every task after the one that it waits for.
    for (const PlanMissionConfig& task : configTables(player).planMissions) {
        const std::string name = nameOf(task);
        // One pass is enough, because what `unlock` adds stands further down the table and is
        // still to come. Tasks that are not met stay Open, and those in `kVeteranUnclaimed` stay
        // Done; what waits for either stays locked.
        if (!plan.isAt(name, Stage::Done) || std::ranges::count(kVeteranUnclaimed, name) > 0) continue;
        plan.stages[name] = Stage::Claimed;
        unlock(player, name);
    }
}

void describePlan(Player& player, Json& role) {
    // Brings the stages up to date before they are counted and listed, since a condition may have
    // been met by something that sends none of the reviewed facts.
    review(player);
    const auto isDone = [](const auto& entry) { return entry.second == Stage::Done; };
    role.set("planMission", std::ranges::count_if(player.state<Plan>().stages, isDone));
    role.set("mainMission", currentTasks(player));
}

void replaceTasks(Player& player, const Json& names) {
    auto& stages = player.state<Plan>().stages;
    // Every task not named becomes locked. The named ones start as Open even if their condition is
    // met, and the next review turns those to Done.
    stages.clear();
    for (const Json& name : names.items()) stages[name.asString()] = Stage::Open;
}

template <class... Facts>
void reviewOn(Registry& registry) {
    (registry.onFact<Facts>([](Player& player, const Facts&) { review(player); }), ...);
}

}  // namespace

void installPlanTasks(Registry& registry) {
    registry.onNewPlayer(beginPlan);
    registry.onRole(describePlan);
    registry.on(GameOperateType::PlanMissionProgress, [](Player& player, const Json&) -> Json {
        return {{"progress", currentTasks(player)}};
    });
    registry.on(SocketRequestType::ReceivePlanAward, claim);
    registry.onFact<FightEnded>([](Player& player, const FightEnded& fight) {
        // Registered ahead of the review of the same fact, which reads this number: with handlers
        // called in the order of registration, the raid just fought already counts.
        if (fight.kind == FightEnded::Kind::Raid) ++player.state<Plan>().raids;
    });
    reviewOn<RequestServed, BuildingFinished, ResearchFinished, MonstersBred, MonstersUpgraded, FightEnded>(registry);
    registry.cheat("planTasks", replaceTasks);
}

}  // namespace sandbox
