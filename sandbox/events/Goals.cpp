// The level road, the breeding event and the rewards for recharging.

#include <fmt/format.h>

#include <algorithm>

#include "base/rules/Saturate.h"
#include "engine/core/Clock.h"
#include "events/rules/Offers.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"

namespace sandbox {
namespace {

/// The veteran has not had the gift either, so that its offer can be seen.
struct FirstRecharge {
    bool done = false;
};

// Opens the road's entry for a reached level, with false for not yet received. A level without a
// row in kLevelRoad is dropped, which keeps out keys that receiveMasterRoad could not look up.
void countLevel(Player& player, const LevelReached& reached) {
    if (!isRunning(player, ActivityId::LevelRoad)) return;
    if (std::ranges::find(kLevelRoad, reached.level, &AwardData::level) == kLevelRoad.end()) return;
    // Unlike an assignment, emplace leaves an existing entry alone, so a level reported twice does
    // not become claimable again.
    player.state<EventProgress>().levelRoad.emplace(reached.level, false);
    player.push("incMonsterRoad", {{"level", reached.level}});
}

Json receiveMasterRoad(Player& player, const Json& body) {
    if (!isRunning(player, ActivityId::LevelRoad)) return refuse(kClaimTooLate);
    auto& road = player.state<EventProgress>().levelRoad;
    const auto reached = road.find(body["level"].asInt());
    // The exchange runs only for a level that is on the road. It marks the award as received and
    // hands back the old flag, so a second claim sees true and is refused.
    if (reached == road.end() || std::exchange(reached->second, true)) return refuse(kNotDue);
    // Dereferenced without a check, because countLevel and veteranProgress enter only levels taken
    // from kLevelRoad.
    const AwardData& row = *std::ranges::find(kLevelRoad, reached->first, &AwardData::level);
    return {{"award", grant(player, awardOf(row.awards()))}};
}

/// Null for what is no goal.
ActCreateMonsterStr* breedingEntry(Player& player, BreedingGoal goal) {
    // The goal can come straight from a client's request, so it is checked against the list before
    // an entry is made for it.
    if (std::ranges::count(kBreedingGoals, goal) == 0) return nullptr;
    auto& entries = player.state<EventProgress>().breeding;
    for (ActCreateMonsterStr& entry : entries) {
        if (BreedingGoal{entry.type, entry.level} == goal) return &entry;
    }
    // A goal asked for the first time gets an entry, even when it is a claim that asks. The
    // pointer leads into the container, so use it before another call appends to it.
    return &entries.emplace_back(ActCreateMonsterStr{goal.type, goal.level});
}

void countMonsters(Player& player, const MonstersBred& bred) {
    if (!isRunning(player, ActivityId::MonsterBreeding)) return;
    if (ActCreateMonsterStr* entry = breedingEntry(player, {bred.type, bred.level})) {
        entry->progress = saturatingAdd(entry->progress, bred.count);
        player.push("incCreateMonster", {{"type", bred.type}, {"level", bred.level}, {"number", bred.count}});
    }
}

Json recActCreateMonster(Player& player, const Json& body) {
    if (!isRunning(player, ActivityId::MonsterBreeding)) return refuse(kClaimTooLate);
    const BreedingGoal goal{body["type"].asInt(), body["level"].asInt()};
    ActCreateMonsterStr* entry = breedingEntry(player, goal);
    // The order matters: received is set only once the goal exists and its progress suffices, so
    // an early claim does not use up the reward.
    if (!entry || entry->progress < kBreedingGoal || std::exchange(entry->received, true)) return refuse(kNotDue);

    // std::tm counts months from 0, hence the + 1 below: tm_mon 2 on the 3rd at 21:14 is written
    // as 03/03 21:14.
    const std::tm now = engine::Clock::localTime(static_cast<std::int64_t>(player.now()));
    player.state<EventProgress>().breedingRecords.push_back(
        {fmt::format("{:02}/{:02} {:02}:{:02}", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min), goal.record()});
    return {{"award", grant(player, {{goal.rewardKey(), kBreedingReward}})}};
}

Json createMonsterRecord(Player& player, const Json&) {
    // The record goes first and its time second, the reverse of the order in which
    // recActCreateMonster fills the struct.
    const auto row = [](const RecordStruct& record) { return Json::array({record.record, record.time}); };
    return {{"record", Json::arrayOf(player.state<EventProgress>().breedingRecords, row)}};
}

Json recActRecharge(Player& player, const Json& body) {
    if (!isRunning(player, ActivityId::RechargeReward)) return refuse(kClaimTooLate);
    EventProgress& progress = player.state<EventProgress>();
    // The first two tiers look at today's sum and the third at the running total, which
    // describeProgress does not reset.
    const std::array reached{progress.rechargedToday > 0, progress.rechargedToday >= kLargeRechargeToday,
                             progress.rechargedInTotal >= kTotalRechargeGoal};
    const auto tier = body["type"].asIntIn(1, reached.size());
    // Types count from 1 and the arrays from 0, so type 3 reads index 2. A missing tier is caught
    // before it is dereferenced, and the flag is set only for a tier that has been reached.
    if (!tier || !reached[*tier - 1] || std::exchange(progress.rechargeReceived[*tier - 1], true)) {
        return refuse(kNotDue);
    }
    return {{"award", grant(player, awardOf(rechargeReward(static_cast<RechargeTier>(*tier))))}};
}

/// What a payment would set off.
void recharge(Player& player, const Json& payment) {
    const int gems = payment["gems"].asInt();
    player.push("rechargeComplete",
                {{"award", grant(player, {{"Gold", gems}})}, {"isMonthCard", payment["monthCard"].asBool()}});
    // The first payment brings its gems twice: 60 gems give 60 Gold above and another 60 in this
    // gift.
    if (!std::exchange(player.state<FirstRecharge>().done, true)) {
        const Json gift{{"Gold", gems}, {"Goods_3_2", 1}, {"Goods_3_14", 1}, {"Monster_1_4", 3}};
        player.push("completeFirstRecharge", {{"award", grant(player, gift)}});
    }
    player.emit(Recharged{gems});
    if (isRunning(player, ActivityId::RechargeReward)) {
        EventProgress& progress = player.state<EventProgress>();
        progress.rechargedToday = saturatingAdd(progress.rechargedToday, gems);
        progress.rechargedInTotal = saturatingAdd(progress.rechargedInTotal, gems);
        player.push("incRechargeAward", {{"gold", gems}});
    }
}

}  // namespace

void installGoals(Registry& registry) {
    registry.onFact<LevelReached>(countLevel);
    registry.on(SocketRequestType::ReceiveMasterRoad, receiveMasterRoad);

    registry.onFact<MonstersBred>(countMonsters);
    registry.on(SocketRequestType::RecActCreateMonster, recActCreateMonster);
    registry.on(GameOperateType::CreateMonsterRecord, createMonsterRecord);

    registry.onRole([](Player& player, Json& role) { role.set("first_pay", player.state<FirstRecharge>().done); });
    registry.on(SocketRequestType::RecActRecharge, recActRecharge);
    registry.cheat("recharge", recharge);
}

}  // namespace sandbox
