#pragma once

#include <algorithm>

namespace game {

inline constexpr int kEnergyPerPurchase = 5;

/// In gems: 5 for the day's first purchase, and 5 more for each one after it.
constexpr int energyPrice(int boughtToday) {
    constexpr int kStep = 5;
    constexpr int kBeyondAnyLimit = 10'000;
    return (std::clamp(boughtToday, 0, kBeyondAnyLimit) + 1) * kStep;
}

}  // namespace game
