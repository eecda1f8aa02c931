#pragma once

#include <algorithm>

#include "engine/core/Json.h"

namespace game {

/// A level or a small tally from outside, such as today's purchases. It is held between 0 and a bound that no real one
/// comes near, so that the game can count on from it, add it to another or double it with no thought of overflow.
inline int readCount(const engine::Json& value) {
    constexpr int kBeyondAnyCount = 1'000'000;
    return std::clamp(value.asInt(), 0, kBeyondAnyCount);
}

}  // namespace game
