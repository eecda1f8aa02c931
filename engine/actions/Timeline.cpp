/*
 * Drives a node's actions and timers through one list of entries, giving each the frame's seconds.
 * Stopping an entry only marks it as over, and the next `advance` that reaches it erases it. All
 * timelines share one frame number, so `beginFrame` has to come before the frame's calls to
 * `advance`, or new entries would go on waiting.
 */
#include "engine/actions/Timeline.h"

#include <algorithm>

#include "engine/actions/Recipe.h"
#include "engine/core/Countdown.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::uint64_t currentFrame = 0;

}  // namespace

struct Timeline::Entry {
    Entry(Kind kind, int tag) : kind(kind), tag(tag) {}
    virtual ~Entry() = default;

    virtual void advance(float seconds) = 0;
    virtual void stop() { over = true; }

    bool matches(Kind wantedKind, std::optional<int> wantedTag) const {
        // With no tag wanted, the entry's tag is compared with itself and fits.
        return !over && kind == wantedKind && tag == wantedTag.value_or(tag);
    }

    Kind kind;
    int tag;
    std::uint64_t addedInFrame = currentFrame;
    /// An entry stays in place until `advance` sweeps it up, since it may be the one that is running.
    bool over = false;
};

struct Timeline::ActionEntry final : Entry {
    ActionEntry(Node& node, Action action, int tag)
        : Entry(Kind::Action, tag), action(std::move(action)), context{node} {}

    void advance(float seconds) override {
        // The run starts with the first `advance`, not when the action is added. Starting calls
        // outside code that may stop this very action, hence the check that follows.
        if (!run) run = action.recipe().start(context);
        if (over) return;
        elapsed += seconds;
        if (elapsed + kTimeTolerance < action.recipe().seconds()) return run->seek(elapsed);
        run->finish();
        over = true;
    }

    void stop() override {
        // The flag is set before the run is told, so a sequence that is in the middle of its steps
        // goes no further.
        over = context.stopped = true;
        if (run) run->stop();
    }

    Action action;
    Run::Context context;
    // Declared after `action` and `context`, as it refers to both and must be destroyed before
    // them.
    std::unique_ptr<Run> run;
    double elapsed = 0;
};

struct Timeline::TimerEntry final : Entry {
    TimerEntry(float period, Repeat repeat, std::function<void(float)> callback, int tag)
        : Entry(Kind::Timer, tag), countdown(period), repeat(repeat), callback(std::move(callback)) {}

    void advance(float seconds) override {
        if (!countdown.advance(seconds)) return;
        // Marked before the call, so a callback that asks `has` no longer finds its own one-time
        // timer.
        over = repeat == Repeat::Once;
        callback(seconds);
    }

    Countdown countdown;
    Repeat repeat;
    std::function<void(float)> callback;
};

Timeline::Timeline(Node& node) : node_(node) {}
Timeline::~Timeline() = default;

void Timeline::beginFrame() {
    ++currentFrame;
}

void Timeline::addAction(Action action, int tag) {
    entries_.push_back(std::make_unique<ActionEntry>(node_, std::move(action), tag));
}

void Timeline::addTimer(float period, Repeat repeat, std::function<void(float)> callback, int tag) {
    entries_.push_back(std::make_unique<TimerEntry>(period, repeat, std::move(callback), tag));
}

void Timeline::stop(Kind kind, std::optional<int> tag) {
    // Stopping may call back and add entries: indices survive the list's growth, and the fixed
    // count spares the newcomers.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        if (Entry& entry = *entries_[index]; entry.matches(kind, tag)) entry.stop();
    }
}

bool Timeline::has(Kind kind, std::optional<int> tag) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry->matches(kind, tag); });
}

void Timeline::advance(float seconds) {
    bool anyOver = false;
    for (std::size_t index = 0; index < entries_.size() && node_.isInScene(); ++index) {
        Entry& entry = *entries_[index];
        if (!entry.over && entry.addedInFrame != currentFrame) entry.advance(seconds);
        anyOver |= entry.over;
    }
    if (anyOver) std::erase_if(entries_, [](const auto& entry) { return entry->over; });
}

}  // namespace engine
