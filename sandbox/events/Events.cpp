/*
 * Holds which events the world is running and writes out the player's progress in them. The
 * calendar belongs to the world and is shared by its players, whereas EventProgress belongs to one
 * player. Request handlers ask isRunning before they act, and speedUpBonus reads the same
 * calendar.
 */
#include "sandbox/events/Events.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Clock.h"
#include "sandbox/Player.h"

namespace sandbox {
namespace {

// In seconds, like the moments it is added to.
constexpr double kDay = 24 * 60 * 60;

constexpr std::array kRunningAtStart{
    ActivityId::BestKing,        ActivityId::LevelRoad, ActivityId::PveRank, ActivityId::RechargeReward,
    ActivityId::MonsterBreeding, ActivityId::LuckyDraw, ActivityId::GemWish, ActivityId::Explore,
};

std::string dayText(double moment) {
    const std::tm day = engine::Clock::localTime(static_cast<std::int64_t>(moment));
    // The month of std::tm counts from 0, so 9 March has tm_mon 2 and reads 03/09.
    return fmt::format("{:02}/{:02}", day.tm_mon + 1, day.tm_mday);
}

/// Flags travel as 0 and 1.
int flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

EventCalendar::EventCalendar(World& world) {
    for (const ActivityId id : kRunningAtStart) states[id] = ActivityState::Running;
    const double now = world.now();
    // Start, end, start of the awards and their end, fixed when the calendar is made. Made on 1
    // June, it holds 06/01, 06/08, 06/08 and 06/10.
    times = {dayText(now), dayText(now + 7 * kDay), dayText(now + 7 * kDay), dayText(now + 9 * kDay)};
}

Json EventCalendar::toJson() const {
    return Json::arrayOf(states, [this](const auto& event) {
        // All events share the same four dates; only id and state differ between rows.
        return Json::array({event.first, event.second, times[0], times[1], times[2], times[3]});
    });
}

ActivityState EventCalendar::stateOf(ActivityId id) const {
    const auto event = states.find(id);
    // An event that was never entered counts as ended. This is why the speed-up, missing from the
    // starting list, gives no bonus until its state is set.
    return event == states.end() ? ActivityState::Ended : event->second;
}

bool isRunning(Player& player, ActivityId id) {
    return player.world().state<EventCalendar>().stateOf(id) == ActivityState::Running;
}

float speedUpBonus(World& world) {
    return world.state<EventCalendar>().stateOf(ActivityId::SpeedUp) == ActivityState::Running ? kSpeedUpRate : 0;
}

// Builds one member per event, with its own row layout that the client reads by position, so the
// order within the arrays matters. The wishes made are given only as a count; their list has a
// request of its own.
Json EventProgress::toJson() const {
    Json progress;
    const auto set = [&](ActivityId id, Json value) {
        progress.set(std::to_string(static_cast<int>(id)), std::move(value));
    };
    const auto roadRow = [](const auto& level) { return Json::array({level.first, flag(level.second)}); };
    const auto breedingRow = [](const ActCreateMonsterStr& entry) {
        return Json::array({entry.type, entry.level, entry.progress, flag(entry.received)});
    };
    const auto prizeRow = [](const ExplorePrize& prize) { return Json::array({prize.key, prize.number}); };

    set(ActivityId::BestKing, Json::array({bestKing.rank, flag(bestKing.received)}));
    set(ActivityId::LevelRoad, Json::arrayOf(levelRoad, roadRow));
    set(ActivityId::PveRank, Json::array({pveRank.rank, flag(pveRank.received)}));
    set(ActivityId::RechargeReward, Json::array({rechargedToday, rechargedInTotal, flag(rechargeReceived[0]),
                                                 flag(rechargeReceived[1]), flag(rechargeReceived[2])}));
    set(ActivityId::MonsterBreeding, Json::arrayOf(breeding, breedingRow));
    set(ActivityId::LuckyDraw, Json::array({flag(freeDrawUsed)}));
    set(ActivityId::GemWish, Json::array({wishesMade, wishesAllowed}));
    set(ActivityId::Explore, {{"base", Json::array({exploreLevel, flag(exploreFree), vipExplores})},
                              {"record", Json::arrayOf(explorePrizes, prizeRow)}});
    return progress;
}

}  // namespace sandbox
