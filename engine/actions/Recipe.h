#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// One node's way through one action.
class Run {
public:
    /// What the runs of an action and of all its steps share.
    struct Context {
        Node& node;
        /// Set when the action is stopped, which one of its own callbacks may do.
        bool stopped = false;
    };

    virtual ~Run() = default;

    /// Goes to a time since the start. An easing that overshoots may take it beyond the duration and back.
    virtual void seek(double /*seconds*/) {}
    /// Goes to the very end. Called at most once, last.
    virtual void finish() = 0;
    /// Gives up before the end.
    virtual void stop() {}
};

class Action::Recipe {
public:
    using Start = std::function<std::unique_ptr<Run>(Run::Context&)>;

    Recipe(double seconds, Start start) : seconds_(seconds), start_(std::move(start)) {}

    double seconds() const { return seconds_; }
    /// The run may refer to the recipe, which has to outlive it.
    std::unique_ptr<Run> start(Run::Context& context) const { return start_(context); }

private:
    double seconds_;
    Start start_;
};

}  // namespace engine
