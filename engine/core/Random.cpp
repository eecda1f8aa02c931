/*
 * Advances a 64-bit counter by a fixed odd step and scrambles it into 32 bits, from which the
 * ranged and fractional draws are scaled.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random& Random::shared() {
    static Random random(std::random_device{}());
    return random;
}

// SplitMix64: every seed is a good one.
std::uint32_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    if (high < low) return low;
    // Counted in 64 bits, since the full int range holds 2^32 values. For 1 to 6 the count is 6,
    // and a draw of 0x80000000 gives 1 + 3 = 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 32));
}

double Random::unit() {
    return next() * 0x1p-32;
}

}  // namespace engine
