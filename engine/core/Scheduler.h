#pragma once

#include <functional>
#include <memory>

#include "engine/core/Owner.h"

namespace engine {

/// Timers for services and models; nodes have their own (`Node::after`). Time is the frames' time, and a timer lapses
/// with its owner. Callbacks run on the main thread in the order of scheduling, and may schedule or revoke others.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// The scheduler that the director updates at the start of each frame.
    static Scheduler& main();

    void after(const Owner& owner, float seconds, std::function<void()> callback);
    /// Keeps its phase: late frames do not make it drift.
    void every(const Owner& owner, float seconds, std::function<void()> callback);
    void everyFrame(const Owner& owner, std::function<void(float seconds)> callback);
    /// Runs `task` in the next update. The only operation for other threads.
    void post(std::function<void()> task);

    void update(float seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
