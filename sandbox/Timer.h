#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sandbox {

class Timeline;

/// A handle on something that will happen. It may be copied or thrown away; a default one is not running.
class Timer {
public:
    Timer() = default;

    bool isRunning() const;
    /// Whole seconds, rounded up; 0 unless running.
    int remaining() const;
    void cancel();
    /// Makes it happen here and now, if it is still running.
    void finishNow();
    /// Brings it forward; when that makes it due, it happens in the next update.
    void shorten(double seconds);

private:
    friend class Timeline;
    struct Entry {
        const Timeline* timeline;
        double due;
        std::function<void()> action;  // Empty once it has happened or was cancelled.
    };
    explicit Timer(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}

    std::shared_ptr<Entry> entry_;
};

/// The world's timers, on the server's own clock. That clock starts at the device's wall-clock time and then goes on
/// by elapsed time (`engine::Clock::monotonic`), as a server's would: the player setting the device's clock moves
/// nothing here.
class Timeline {
public:
    Timeline();

    /// Seconds since 1970. While a timer runs, the moment at which it was due: so a chain of timers keeps its pace
    /// however far time has gone on since the last update.
    double now() const;
    /// Seconds since 1970 by the server's clock, even while a timer runs.
    double present() const;
    Timer after(double seconds, std::function<void()> action);
    /// Runs what is due, earliest first and ties in the order of scheduling.
    void runDue();

private:
    /// The server's time when the monotonic clock read zero.
    double epoch_;
    std::vector<Timer> timers_;
    std::optional<double> replayedMoment_;
};

}  // namespace sandbox
