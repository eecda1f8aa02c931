#pragma once

#include <array>

#include "alliance/rules/UnionRecords.h"

/// How an alliance earns activity, and what its members may draw from it.
namespace game {

/// The experience for which the activity bar is full.
inline constexpr int kFullActivityExp = 12'000;
/// The experience above which the activity levels from the second on begin.
inline constexpr std::array kActivityThresholds{1000, 3000, 6000, 10'000};

/// Numbered as the push's members "getActive_1" to "getActive_4".
enum class ActivityDeed { Donation = 1, DungeonAttack, Purchase, Garrison };

struct ActivitySource {
    ActivityDeed deed;
    int points;
    /// How many such deeds count in a day, for the whole alliance.
    int dailyCap;
    int UnionStruct::*counter;
};

inline constexpr std::array<ActivitySource, 4> kActivitySources{{
    {ActivityDeed::Donation, 1, 500, &UnionStruct::active1},
    {ActivityDeed::DungeonAttack, 2, 100, &UnionStruct::active2},
    {ActivityDeed::Purchase, 5, 30, &UnionStruct::active3},
    {ActivityDeed::Garrison, 5, 30, &UnionStruct::active4},
}};

inline bool compareByDailyActive(const UnionPlayerStruct& a, const UnionPlayerStruct& b) {
    return a.dailyActive > b.dailyActive;
}

// Newcomers wait before they take anything out of an alliance.

inline bool mayReceiveShares(const UnionPlayerStruct& member) {
    return member.exchangeGate != 0;
}

inline bool mayExchange(const UnionPlayerStruct& member) {
    return member.exchangeGate > 1;
}

}  // namespace game
