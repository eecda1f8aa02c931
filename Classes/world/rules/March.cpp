/*
 * Works out how long a gathering leg is and how much of a leg or load is done, from the seconds
 * left.
 */
#include "world/rules/March.h"

#include <algorithm>

namespace game {

int gatheringLegSeconds(int secondsLeft, std::int64_t gathered, std::int64_t load) {
    // These cases would divide by zero or give a senseless rate.
    if (secondsLeft <= 0 || gathered <= 0 || gathered >= load) return secondsLeft;

    // Single precision, as the server rounds it.
    constexpr float kLongestLeg = 2e9f;
    const auto left = static_cast<float>(secondsLeft);
    const float perSecond = static_cast<float>(load - gathered) / left;
    // With 250 of 1000 gathered and 75 seconds left, the rate is 10 and the leg 75 + 25 = 100
    // seconds.
    return static_cast<int>(std::min(left + static_cast<float>(gathered) / perSecond, kLongestLeg));
}

float legProgress(int secondsLeft, int totalSeconds) {
    if (totalSeconds <= 0) return 1;
    const int done = totalSeconds - std::clamp(secondsLeft, 0, totalSeconds);
    return static_cast<float>(done) / static_cast<float>(totalSeconds);
}

std::int64_t gatheredSoFar(int secondsLeft, int totalSeconds, std::int64_t load) {
    if (totalSeconds <= 0) return load;
    const int done = totalSeconds - std::clamp(secondsLeft, 0, totalSeconds);
    // Split in two so that load * done can't overflow: 1000 over 120 seconds, 90 done, gives 720 +
    // 30 = 750.
    return load / totalSeconds * done + load % totalSeconds * done / totalSeconds;
}

}  // namespace game
