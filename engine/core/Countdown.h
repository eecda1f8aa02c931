#pragma once

#include <cmath>

namespace engine {

/// Absorbs the rounding of summed frame times, so that sixty sixtieths make a second.
constexpr double kTimeTolerance = 1e-5;

/// The clockwork of a timer: runs out once a period, keeping its phase. A period of 0 runs out every time.
class Countdown {
public:
    explicit Countdown(double period) : period_(period), remaining_(period) {}

    /// Whether it has run out. Periods missed altogether are dropped, not made up for in a burst.
    bool advance(double seconds) {
        remaining_ -= seconds;
        if (remaining_ > kTimeTolerance) return false;
        remaining_ = period_ > 0 ? period_ + std::fmod(remaining_ - kTimeTolerance, period_) + kTimeTolerance : 0;
        return true;
    }

private:
    double period_;
    double remaining_;
};

}  // namespace engine
