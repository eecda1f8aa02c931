/*
 * Keeps timers in one queue for the updating thread and posted tasks in another behind a mutex. An
 * update runs the posted tasks, advances the timers that existed when it began, then removes those
 * whose owner token is empty, the one mark of a finished or lapsed timer.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Countdown.h"

namespace engine {
namespace {

struct Timer {
    Owner::Token owner;
    Countdown countdown;
    bool repeats;
    std::function<void(float)> callback;

    void advance(float seconds) {
        if (!owner || !countdown.advance(seconds)) return;
        // Cleared before the call, so a one-shot timer already counts as finished whatever its
        // callback does.
        if (!repeats) owner = {};
        callback(seconds);
    }
};

std::function<void(float)> ignoringTime(std::function<void()> callback) {
    return [callback = std::move(callback)](float) { callback(); };
}

}  // namespace

struct Scheduler::State {
    /// A deque, since a running timer must stay in place while it adds others.
    std::deque<Timer> timers;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    std::vector<std::function<void()>> takePosted() {
        const std::lock_guard lock(postedMutex);
        // Emptied under the lock but run outside it, so a task can post another without a
        // deadlock; that one waits for the next update.
        return std::exchange(posted, {});
    }
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::main() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::after(const Owner& owner, float seconds, std::function<void()> callback) {
    state_->timers.push_back({owner.token(), Countdown(seconds), false, ignoringTime(std::move(callback))});
}

void Scheduler::every(const Owner& owner, float seconds, std::function<void()> callback) {
    state_->timers.push_back({owner.token(), Countdown(seconds), true, ignoringTime(std::move(callback))});
}

void Scheduler::everyFrame(const Owner& owner, std::function<void(float seconds)> callback) {
    state_->timers.push_back({owner.token(), Countdown(0), true, std::move(callback)});
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(state_->postedMutex);
    state_->posted.push_back(std::move(task));
}

void Scheduler::update(float seconds) {
    // Timers added during this update start with the next.
    const std::size_t count = state_->timers.size();
    for (const auto& task : state_->takePosted()) task();
    // Goes by index, since a callback that adds timers invalidates a deque's iterators, though not
    // references to its elements. Nothing is erased until the loop is over, so the first `count`
    // positions hold.
    for (std::size_t index = 0; index < count; ++index) state_->timers[index].advance(seconds);
    std::erase_if(state_->timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace engine
