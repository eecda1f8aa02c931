#pragma once

#include <algorithm>
#include <deque>

#include "sandbox/Player.h"

namespace sandbox {

/// The rolls that decide upgrades and drops: `player.state<Dice>()`. The cheat "dice" fixes the next few.
class Dice {
public:
    explicit Dice(Player& player) : random_(player.random()) {}

    /// At least 0 and less than 1.
    double roll() {
        if (fixed.empty()) return random_.unit();
        const double next = fixed.front();
        fixed.pop_front();
        return next;
    }
    bool succeeds(double chance) { return roll() < chance; }
    /// 1 to `count`.
    int pick(int count) { return std::clamp(1 + static_cast<int>(roll() * count), 1, std::max(count, 1)); }

    std::deque<double> fixed;

private:
    Random& random_;
};

}  // namespace sandbox
