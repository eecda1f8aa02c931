/*
 * One flag picks the source of each reading: the system's clocks, or two stored virtual values
 * that `advance` moves together and `jump` moves apart. Both switches carry the monotonic reading
 * across, so they work out the new value before they touch the flag.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> virtualTime{false};
std::atomic<double> virtualNow{0};
/// Carries on from the system's reading, so that switching clocks never turns it back.
std::atomic<double> virtualMonotonic{0};
std::atomic<double> monotonicOffset{0};

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() {
    return virtualTime ? virtualNow.load() : secondsOf<std::chrono::system_clock>();
}

double Clock::monotonic() {
    return virtualTime ? virtualMonotonic.load() : secondsOf<std::chrono::steady_clock>() + monotonicOffset;
}

std::tm Clock::localTime(std::int64_t unixSeconds) {
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm calendar{};
    // A moment whose year does not fit a `tm` makes the conversion return null, which gives an
    // all-zero calendar.
    const bool inRange = virtualTime ? gmtime_r(&moment, &calendar) : localtime_r(&moment, &calendar);
    return inRange ? calendar : std::tm{};
}

void Clock::useVirtualTime(double unixSeconds) {
    virtualMonotonic = std::ceil(monotonic());
    virtualNow = unixSeconds;
    virtualTime = true;
}

void Clock::useSystemTime() {
    // With a virtual reading of 20 and the steady clock at 15 the offset becomes 5, so readings go
    // on from 20.
    monotonicOffset = monotonic() - secondsOf<std::chrono::steady_clock>();
    virtualTime = false;
}

bool Clock::isVirtual() {
    return virtualTime;
}

void Clock::advance(double seconds) {
    virtualNow += seconds;
    virtualMonotonic += seconds;
}

void Clock::jump(double seconds) {
    virtualNow += seconds;
}

}  // namespace engine
