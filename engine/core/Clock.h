#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The program's one source of time: the system's, until a test replaces it by a virtual one. Any thread.
class Clock {
public:
    /// Seconds since 1970.
    static double now();
    static std::int64_t unixSeconds() { return static_cast<std::int64_t>(now()); }
    /// Seconds that never run backwards, for measuring.
    static double monotonic();
    /// The device's calendar time; in UTC while time is virtual, so that runs repeat everywhere.
    static std::tm localTime(std::int64_t unixSeconds);
    static std::tm localTime() { return localTime(unixSeconds()); }

    /// Stops time at the given moment: from now on only `advance` moves it.
    static void useVirtualTime(double unixSeconds);
    static void useSystemTime();
    static bool isVirtual();
    static void advance(double seconds);
    /// Sets the virtual wall clock as a user may set the device's: `now` moves, `monotonic` does not.
    static void jump(double seconds);
};

}  // namespace engine
