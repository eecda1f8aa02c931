#pragma once

#include <array>
#include <string>

/// The timed events: their codes, their records and the thresholds of their rewards.
namespace game {

/// The ids below 0 are the client's own and never come from the server.
enum class ActivityId {
    FirstRecharge = -3,
    BugReport = -2,
    GrowthPlan = -1,
    None = 0,
    BestKing = 1,
    LevelRoad,
    PveRank,
    SpeedUp,
    RechargeReward,
    MonsterBreeding,
    LuckyDraw,
    GemWish,
    Explore,
    AllianceLevelUp,
};

enum class ActivityState { Ended = 0, Running = 2, ReceivingAwards = 3 };

/// Where the player stands with one reward of an event.
enum class RewardState { Locked = 1, Receivable, Received };

enum class RechargeTier { AnyToday = 1, LargeToday, Total };

inline constexpr int kLargeRechargeToday = 1000;
inline constexpr int kTotalRechargeGoal = 12000;
inline constexpr int kLastPaidBestKingRank = 30;
inline constexpr int kLastPaidPveRank = 5;
inline constexpr int kBreedingGoal = 100;
inline constexpr float kSpeedUpRate = 0.2f;

/// One event of the list.
struct ActivitySruct {
    ActivityId id = ActivityId::None;
    ActivityState state = ActivityState::Ended;
    /// The first two are the start and the end of its period; the others are not shown.
    std::array<std::string, 4> times;
};

/// The player's progress with one monster of the breeding event.
struct ActCreateMonsterStr {
    int type = 0;
    int level = 0;
    int progress = 0;
    bool received = false;
};

/// A claimed breeding reward.
struct RecordStruct {
    std::string time;
    /// The monster's type, its level and the number given, joined by "-".
    std::string record;
};

/// An award key and an amount.
struct ExplorePrize {
    std::string key;
    int number = 0;

    bool operator==(const ExplorePrize&) const = default;
};

/// A prize that exploring at one level can bring.
struct ExploreConfigStruct {
    int level = 0;
    ExplorePrize prize;
};

}  // namespace game
