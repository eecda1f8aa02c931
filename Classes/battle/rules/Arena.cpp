/*
 * Formats seconds as clock texts, the longer form putting hours in front of the shorter.
 */
#include "battle/rules/Arena.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string coolDownText(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes do not roll over into hours: 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string settlementText(int seconds) {
    if (seconds <= 0) return coolDownText(0);
    return fmt::format("{:02}:{}", seconds / 3600, coolDownText(seconds % 3600));
}

}  // namespace game
