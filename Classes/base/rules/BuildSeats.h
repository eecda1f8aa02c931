#pragma once

#include <array>
#include <optional>

/// The seats of the build queue: how many buildings may be worked on at once.
namespace game {

inline constexpr int kFreeBuildSeats = 2;
inline constexpr std::array<int, 5> kBuildSeatPrices{50, 100, 150, 200, 400};

/// The gems that the next seat costs; empty when the VIP level's `forSale` seats, or all that have a price, are bought.
constexpr std::optional<int> nextBuildSeatPrice(int bought, int forSale) {
    if (bought < 0 || bought >= forSale || bought >= std::ssize(kBuildSeatPrices)) return std::nullopt;
    return kBuildSeatPrices[bought];
}

}  // namespace game
