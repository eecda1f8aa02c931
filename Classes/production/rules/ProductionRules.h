#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "base/rules/BuildingType.h"
#include "production/rules/MonsterConfigStuct.h"

/// The times and prices of breeding, reform, research and cures. Client and server must agree on them to the last
/// digit, so each keeps the server's precision. Results saturate; none divides by zero.
namespace game {

/// The most pieces of one order.
inline constexpr int kMaxOrder = 100;

/// A queue holds the order that runs and as many waiting ones as the VIP level allows.
constexpr bool queueHasRoom(std::size_t queued, int waitNum) {
    return std::cmp_less_equal(queued, waitNum);
}
/// The level of the biological factory at `factoryPosition`; 0 when there is none.
int breedingLevel(std::span<const BuildingValue> buildings, int factoryPosition);

/// Seconds to breed `count` monsters in the biological factory at `factoryPosition`. Without a factory there, no
/// bonus applies.
int creationTime(int needTime, int count, std::span<const BuildingValue> buildings, int factoryPosition, float vipRate,
                 float eventRate);
/// Seconds to reform `count` monsters. Without a bioengineered plant, no bonus applies.
int reformTime(int needTime, int count, std::span<const BuildingValue> buildings, float vipRate);
/// Seconds of one research. Without a laboratory, no bonus applies.
int researchTime(int needTime, std::span<const BuildingValue> buildings, float vipRate);

/// How many of the monsters lost in a fight are only wounded; `bonus` adds to the base share of 0.8.
int woundedOf(int lost, float bonus);
/// That bonus after a story fight: one VIP level has field medics.
constexpr float storyWoundedBonus(int vipLevel) {
    return vipLevel == 10 ? 0.05f : 0;
}
/// The two prices of curing one stack.
int cureGold(const MonsterConfigStuct& monster, int wounded);
std::int64_t cureInfect(const MonsterConfigStuct& monster, int wounded);

}  // namespace game
