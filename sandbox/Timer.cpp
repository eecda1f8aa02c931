/*
 * Keeps delayed actions and runs them in order of their due times. Copies of a `Timer` share one
 * entry, and an entry without an action counts as finished or cancelled; `runDue` removes such
 * entries.
 */
#include "sandbox/Timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace sandbox {
namespace {

// Keeps a rounding error in the sum of two times from reading as one more second.
constexpr double kTolerance = 1e-4;

}  // namespace

bool Timer::isRunning() const {
    return entry_ && entry_->action;
}

int Timer::remaining() const {
    if (!isRunning()) return 0;
    // With 9.8 seconds left this gives 10, and with 5.00001 it gives 5. The upper bound keeps the
    // conversion to int in range.
    return static_cast<int>(std::clamp(std::ceil(entry_->due - entry_->timeline->now() - kTolerance), 0.0, 1e9));
}

void Timer::cancel() {
    if (entry_) entry_->action = nullptr;
}

void Timer::finishNow() {
    // The action is taken out before it is called, so it cannot run twice, even if it calls this
    // itself.
    if (isRunning()) std::exchange(entry_->action, nullptr)();
}

void Timer::shorten(double seconds) {
    // Shortening by 30 seconds with 10 left makes the timer due now, not in the past.
    if (isRunning()) entry_->due = std::max(entry_->due - seconds, entry_->timeline->now());
}

Timeline::Timeline() : epoch_(engine::Clock::now() - engine::Clock::monotonic()) {}

double Timeline::now() const {
    // While `runDue` works, the time is that of the timer being run.
    return replayedMoment_.value_or(present());
}

double Timeline::present() const {
    return epoch_ + engine::Clock::monotonic();
}

Timer Timeline::after(double seconds, std::function<void()> action) {
    const double due = now() + std::max(seconds, 0.0);
    timers_.push_back(Timer(std::make_shared<Timer::Entry>(Timer::Entry{this, due, std::move(action)})));
    return timers_.back();
}

void Timeline::runDue() {
    const double until = present();
    // The search starts anew each round, since an action may add, cancel or shorten timers. If one
    // due at 10 sets itself again for 10 seconds later and this runs at 35, it fires at 10, 20 and
    // 30, and then waits for 40.
    while (true) {
        std::erase_if(timers_, [](const Timer& timer) { return !timer.isRunning(); });
        const auto first = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.entry_->due < b.entry_->due;
        });
        if (first == timers_.end() || first->entry_->due > until + kTolerance) break;
        replayedMoment_ = first->entry_->due;
        first->finishNow();
    }
    replayedMoment_.reset();
}

}  // namespace sandbox
