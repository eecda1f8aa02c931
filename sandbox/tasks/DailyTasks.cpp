/*
 * Counts a player's deeds of the day towards the daily tasks and pays for those that are complete.
 * Served requests and facts are matched to a task's type and code, and `advance` adds to its
 * progress. At its limit a task turns from InProgress to Complete, and a claim turns it to
 * Received. A new day loads the list afresh, which drops the progress and the rewards not yet
 * claimed.
 */
#include "sandbox/tasks/DailyTasks.h"

#include <algorithm>

#include "base/rules/Jobs.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"
#include "tasks/rules/Tasks.h"

namespace sandbox {
namespace {

using enum DailyTaskStatus;

constexpr int kNotClaimable = 1;

// The pair is the key of a task. Tasks with the same `type` also share one additional task, which
// counts how many of them are complete.
struct TaskId {
    int type;
    int code;
};

constexpr TaskId kBreed{1, 1};
constexpr TaskId kBuild{1, 2};
constexpr TaskId kResearch{1, 3};
constexpr TaskId kRushBuilding{3, 1};
constexpr TaskId kRecharge{3, 2};
constexpr TaskId kSuperDraw{3, 3};

// Requests that are worth one step each. Buying an item and buying it for use at once count
// towards the same task, {3, 4}.
constexpr struct {
    SocketRequestType request;
    TaskId task;
} kRequestTasks[] = {
    {SocketRequestType::GeneUpgrade, {1, 4}},       {SocketRequestType::BuyGoods, {3, 4}},
    {SocketRequestType::BuyAndUseGoods, {3, 4}},    {SocketRequestType::UnionGarrision, {4, 2}},
    {SocketRequestType::ChangeInUnionShop, {4, 3}}, {SocketRequestType::UnionContribution, {4, 4}},
};

// Without `mustWin` a lost fight counts too. The alliance dungeon has two rows: a win advances
// both {4, 1} and {4, 5}, a loss only {4, 1}.
constexpr struct {
    FightEnded::Kind kind;
    bool mustWin;
    TaskId task;
} kFightTasks[] = {
    {FightEnded::Kind::ResourcePoint, true, {2, 1}},   {FightEnded::Kind::Campaign, true, {2, 2}},
    {FightEnded::Kind::GeneDungeon, false, {2, 3}},    {FightEnded::Kind::Raid, false, {2, 4}},
    {FightEnded::Kind::Arena, false, {2, 5}},          {FightEnded::Kind::AllianceDungeon, false, {4, 1}},
    {FightEnded::Kind::AllianceDungeon, true, {4, 5}},
};

/// A player's progress today.
class Day {
public:
    explicit Day(Player& player) : player_(player) { restart(); }

    void restart() { tasks_ = loadDailyTasks(player_.world().packPath("")); }

    void advance(TaskId id, int times = 1) {
        // A task that is unknown, already complete or already paid for stops here, so the client
        // hears nothing of it.
        if (!addProgress(id, times)) return;
        // `find` cannot fail here, since `addProgress` has just found the task. The additional
        // task goes through `addProgress` and not `advance`, so no message is sent for it and no
        // further task is counted.
        if (find(id)->status == Complete) addProgress({id.type, kAdditionalTaskCode}, 1);
        // `times` goes out as it came in, before the cut at the task's limit.
        player_.push("dailyMissionComplete", {{"type", id.type}, {"code", id.code}, {"times", times}});
    }

    Json claim(TaskId id) {
        DailyTasksStruct* task = find(id);
        // Only Complete can be claimed. A second claim finds Received and is refused, so a reward
        // is paid once.
        if (!task || task->status != Complete) return refuse(kNotClaimable);
        task->status = Received;
        return {{"award", grant(player_, awardOf(task->award))}};
    }

    std::int64_t rewardsWaiting() const { return std::ranges::count(tasks_, Complete, &DailyTasksStruct::status); }

    /// The client counts the additional tasks up by itself, so it must hear of them first.
    Json toJson() const {
        // A copy is sorted, so `tasks_` keeps its order. The sort is stable, so tasks with the
        // same code stay in the order in which they were loaded.
        auto tasks = tasks_;
        std::ranges::stable_sort(tasks, {}, &DailyTasksStruct::code);
        const auto rowOf = [](const DailyTasksStruct& task) {
            // The last number is 1 only once the reward is taken; a task that is complete but
            // unclaimed still sends 0.
            return Json::array({task.type, task.code, task.progress, task.status == Received ? 1 : 0});
        };
        return {{"process", Json::arrayOf(tasks, rowOf)}};
    }

private:
    // The pointer leads into `tasks_` and must not be kept across a `restart`, which replaces the
    // list.
    DailyTasksStruct* find(TaskId id) {
        const auto found = std::ranges::find_if(
            tasks_, [id](const DailyTasksStruct& task) { return task.type == id.type && task.code == id.code; });
        return found == tasks_.end() ? nullptr : &*found;
    }

    /// False when there is no such task in progress.
    bool addProgress(TaskId id, int times) {
        DailyTasksStruct* task = find(id);
        // Steps below 1 are turned away, so progress cannot go backwards.
        if (!task || task->status != InProgress || times < 1) return false;
        // Adds no more than the room that is left, so progress stops exactly at the limit and the
        // test for equality below holds. With a limit of 10 and a progress of 8, 5 steps add 2.
        // Comparing with the room also avoids a sum that could overflow.
        task->progress += std::min(times, task->numberLimit - task->progress);
        if (task->progress == task->numberLimit) task->status = Complete;
        return true;
    }

    Player& player_;
    std::vector<DailyTasksStruct> tasks_;
};

TaskId taskNamedIn(const Json& body) {
    return {body["type"].asInt(), body["code"].asInt()};
}

void countRequest(Player& player, const RequestServed& served) {
    Day& day = player.state<Day>();
    for (const auto& row : kRequestTasks) {
        if (served.is(row.request)) day.advance(row.task);
    }
    if (served.is(GameOperateType::LuckyDrawSuper)) day.advance(kSuperDraw);
    // This request finishes jobs of several types, so the body is read and only a building's job
    // counts.
    if (served.is(SocketRequestType::CompleteCreate) &&
        CreateJobType{served.body["completeType"].asInt()} == CreateJobType::Building) {
        day.advance(kRushBuilding);
    }
}

void countFight(Player& player, const FightEnded& fight) {
    for (const auto& row : kFightTasks) {
        if (row.kind == fight.kind && (fight.won || !row.mustWin)) player.state<Day>().advance(row.task);
    }
}

}  // namespace

void installDailyTasks(Registry& registry) {
    registry.onRole([](Player& player, Json& role) { role.set("dailyMission", player.state<Day>().rewardsWaiting()); });
    registry.on(GameOperateType::DailyMisProgress,
                [](Player& player, const Json&) { return player.state<Day>().toJson(); });
    registry.on(SocketRequestType::ReceiveDailyAward,
                [](Player& player, const Json& body) { return player.state<Day>().claim(taskNamedIn(body)); });
    // The restart comes first, so that the message carries the new day's list.
    registry.onNewDay([](Player& player) {
        player.state<Day>().restart();
        player.push("dailyMisProgress", player.state<Day>().toJson());
    });

    registry.onFact<RequestServed>(countRequest);
    registry.onFact<FightEnded>(countFight);
    registry.onFact<MonstersBred>(
        [](Player& player, const MonstersBred& bred) { player.state<Day>().advance(kBreed, bred.count); });
    registry.onFact<BuildingFinished>(
        [](Player& player, const BuildingFinished&) { player.state<Day>().advance(kBuild); });
    registry.onFact<ResearchFinished>(
        [](Player& player, const ResearchFinished&) { player.state<Day>().advance(kResearch); });
    // Counts gems, not payments: one payment of 60 gems is 60 steps.
    registry.onFact<Recharged>(
        [](Player& player, const Recharged& payment) { player.state<Day>().advance(kRecharge, payment.gems); });

    registry.cheat("dailyTask", [](Player& player, const Json& deed) {
        player.state<Day>().advance(taskNamedIn(deed), deed["times"].asInt(1));
    });
}

}  // namespace sandbox
