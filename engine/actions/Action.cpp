// Actions as values, and the ways of combining them.

#include "engine/actions/Action.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Recipe.h"
#include "engine/core/Countdown.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

double secondsOf(const Action& action) {
    return action.recipe().seconds();
}

/// A list of the one action, moved in: a list made of a count and a value would copy it.
std::vector<Action> alone(Action action) {
    std::vector<Action> list;
    list.push_back(std::move(action));
    return list;
}

// A duration that is negative or not a number becomes 0, so the time sums in sequences never run
// backwards.
Action makeAction(double seconds, Action::Recipe::Start start) {
    return Action(std::make_shared<const Action::Recipe>(seconds > 0 ? seconds : 0, std::move(start)));
}

class BehaviourRun final : public Run {
public:
    BehaviourRun(double seconds, act::Behaviour behaviour) : seconds_(seconds), behaviour_(std::move(behaviour)) {}

    // With no duration there is nothing to divide by, so the progress goes straight to 1.
    void seek(double seconds) override { update(seconds_ > 0 ? seconds / seconds_ : 1); }
    void finish() override {
        update(1);
        stop();
    }
    void stop() override {
        // The callback is taken out before it is called, so it happens once at most, even if the
        // last `update` has already stopped the action.
        if (const auto callback = std::exchange(behaviour_.stop, {})) callback();
    }

private:
    void update(double progress) const {
        if (behaviour_.update) behaviour_.update(static_cast<float>(progress));
    }

    double seconds_;
    act::Behaviour behaviour_;
};

/// Goes through a list of steps, `count` steps in all, starting over at the list's end.
class SequenceRun final : public Run {
public:
    SequenceRun(Context& context, const std::vector<Action>& steps, std::int64_t count)
        : context_(context), steps_(steps), count_(count) {}

    void seek(double seconds) override {
        // The last step stays open, in case an easing overshoots and comes back.
        while (canGoOn() && index_ + 1 < count_ && seconds + kTimeTolerance >= stepStart_ + secondsOf(step())) {
            finishStep();
        }
        // A step that takes no time is left to `finishStep`. The time is held at 0 or above
        // because an easing may swing back before this step's start, and finished steps are not
        // reopened.
        if (canGoOn() && secondsOf(step()) > 0) openStep().seek(std::max(seconds - stepStart_, 0.0));
    }

    void finish() override {
        while (canGoOn()) finishStep();
    }

    void stop() override {
        if (run_) run_->stop();
    }

private:
    // A repeated list holds one action, so each index wraps round to it.
    const Action& step() const { return steps_[index_ % std::ssize(steps_)]; }

    /// Once a step has removed the node, only the steps that follow at the same moment still happen.
    bool canGoOn() const {
        // The index is tested first, as `step` would divide by zero on an empty list. After
        // {remove(), call(f), delay(1)} has removed the node, `f` is still called, but the delay
        // is not begun.
        return index_ < count_ && !context_.stopped && (context_.node.isInScene() || secondsOf(step()) == 0);
    }

    // A step is started only when its turn comes, so it reads the node as the steps before it left
    // it.
    Run& openStep() {
        if (!run_) run_ = step().recipe().start(context_);
        return *run_;
    }

    // The run is let go only after its `finish` returns, since a callback in there may call
    // `stop`. The step's planned length is added, not the time really taken, which is how leftover
    // time reaches the next step.
    void finishStep() {
        openStep().finish();
        run_.reset();
        stepStart_ += secondsOf(step());
        ++index_;
    }

    Context& context_;
    const std::vector<Action>& steps_;
    std::int64_t count_;
    std::int64_t index_ = 0;
    double stepStart_ = 0;
    std::unique_ptr<Run> run_;
};

class TogetherRun final : public Run {
public:
    TogetherRun(Context& context, const std::vector<Action>& actions, double seconds)
        : context_(context), seconds_(seconds) {
        // All parts start here, before any of them has changed the node.
        for (const Action& action : actions) parts_.push_back({secondsOf(action), action.recipe().start(context)});
    }

    void seek(double seconds) override {
        for (Part& part : parts_) {
            // With parts of 0.2 and 0.5 seconds, a seek to 0.3 finishes the first and moves the
            // second. Parts as long as the whole stay open until `finish`, so they can follow an
            // easing back from an overshoot.
            if (part.seconds < seconds_ && seconds + kTimeTolerance >= part.seconds) finish(part);
            if (part.run && !context_.stopped) part.run->seek(seconds);
        }
    }

    void finish() override {
        for (Part& part : parts_) finish(part);
    }

    void stop() override {
        for (Part& part : parts_) {
            if (part.run) part.run->stop();
        }
    }

private:
    struct Part {
        double seconds;
        /// Null once finished.
        std::unique_ptr<Run> run;
    };

    void finish(Part& part) const {
        // A callback of an earlier part may have stopped the whole action, and then the remaining
        // parts must not jump to their ends.
        if (!part.run || context_.stopped) return;
        part.run->finish();
        part.run.reset();
    }

    Context& context_;
    double seconds_;
    std::vector<Part> parts_;
};

class EasedRun final : public Run {
public:
    EasedRun(Context& context, const Easing& easing, const Action& action)
        : easing_(easing), seconds_(secondsOf(action)), inner_(action.recipe().start(context)) {}

    void seek(double seconds) override {
        // Only the share of time is capped, not the eased result. For 2 seconds under
        // `ease::in(2)`, a seek to 1 gives 0.5 squared, so the inner run goes to 0.5 seconds.
        inner_->seek(easing_(static_cast<float>(std::min(seconds / seconds_, 1.0))) * seconds_);
    }
    // The easing is passed over here, so the end is exact whatever it returns for 1.
    void finish() override { inner_->finish(); }
    void stop() override { inner_->stop(); }

private:
    const Easing& easing_;
    double seconds_;
    std::unique_ptr<Run> inner_;
};

Action makeSequence(std::vector<Action> steps, std::int64_t count, double seconds) {
    // The steps live in the recipe's function, and each run only refers to them.
    return makeAction(seconds, [steps = std::move(steps), count](Run::Context& context) {
        return std::make_unique<SequenceRun>(context, steps, count);
    });
}

}  // namespace

Action::Action() : Action(act::delay(0)) {}
Action::Action(std::initializer_list<Action> steps) : Action(act::sequence(steps)) {}
Action::Action(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)) {}

float Action::duration() const {
    return static_cast<float>(recipe_->seconds());
}

namespace act {

Action custom(float seconds, std::function<Behaviour(Node&)> start) {
    return makeAction(seconds, [seconds, start = std::move(start)](Run::Context& context) {
        return std::make_unique<BehaviourRun>(seconds, start(context.node));
    });
}

Action sequence(std::vector<Action> steps) {
    if (steps.size() == 1) return steps.front();
    double seconds = 0;
    std::int64_t count = 0;
    // Counting ends with the first endless step: {delay(1), forever(a), call(f)} counts 2 steps,
    // and `f` is never called.
    for (; count < std::ssize(steps) && seconds < kEndless; ++count) seconds += secondsOf(steps[count]);
    return makeSequence(std::move(steps), count, seconds);
}

Action together(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions) seconds = std::max(seconds, secondsOf(action));
    return makeAction(seconds, [actions = std::move(actions), seconds](Run::Context& context) {
        return std::make_unique<TogetherRun>(context, actions, seconds);
    });
}

Action repeat(int times, Action action) {
    // The duration is read before the action is moved away. With `times` at 0 or below, the
    // sequence has no steps to run and is over at once.
    const double seconds = times > 0 ? secondsOf(action) * times : 0;
    return makeSequence(alone(std::move(action)), times, seconds);
}

Action forever(Action action) {
    // Repeating something that takes no time would never return.
    constexpr float kShortestRound = 1.0f / 60;
    if (secondsOf(action) == 0) action = sequence({action, delay(kShortestRound)});
    return makeSequence(alone(std::move(action)), std::numeric_limits<std::int64_t>::max(), kEndless);
}

Action eased(Easing easing, Action action) {
    const double seconds = secondsOf(action);
    // `EasedRun` divides by the duration, so neither zero nor infinity may reach it.
    if (!easing || seconds == 0 || seconds == kEndless) return action;
    return makeAction(seconds, [easing = std::move(easing), action = std::move(action)](Run::Context& context) {
        return std::make_unique<EasedRun>(context, easing, action);
    });
}

}  // namespace act
}  // namespace engine
