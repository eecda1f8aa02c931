#pragma once

#include <cstdint>
#include <optional>

#include "engine/actions/Action.h"

namespace engine {

/// The running actions and timers of one node. Their callbacks may add and stop any of them; what is added during a
/// frame starts with the next. For `Node` and `Stage` only.
class Timeline {
public:
    enum class Kind { Action, Timer };
    enum class Repeat { Once, Forever };

    explicit Timeline(Node& node);
    ~Timeline();

    static void beginFrame();

    void addAction(Action action, int tag);
    void addTimer(float period, Repeat repeat, std::function<void(float seconds)> callback, int tag);
    /// Without a tag, these two concern everything of the kind.
    void stop(Kind kind, std::optional<int> tag = {});
    bool has(Kind kind, std::optional<int> tag = {}) const;
    bool isEmpty() const { return entries_.empty(); }

    void advance(float seconds);

private:
    struct Entry;
    struct ActionEntry;
    struct TimerEntry;

    Node& node_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
