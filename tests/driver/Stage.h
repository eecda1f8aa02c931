#pragma once

#include <functional>

#include "tests/driver/SandboxLink.h"
#include "tests/driver/Script.h"

namespace driver {

/// Runs the game's frames, without drawing them.
///
/// With a sandbox, time is virtual, and before each frame everything in flight is waited for: so a reply always arrives
/// in the frame after its request, however busy the machine is. With a real server (null) frames take their real time.
class Stage {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Stage(SandboxLink* sandbox) : sandbox_(sandbox) {}

    void playFrames(int count);
    /// A long time passes in coarser frames, of up to a second.
    void wait(double seconds);
    /// Passes the time in a handful of frames, however long that makes them.
    void skip(double seconds);
    /// Plays until `condition` holds, looking at it every few frames; false when it does not within `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// With a sandbox, all of a frame but the director's update: for those who make and time that themselves.
    void awaitFrame(double seconds);

    /// The callback may play frames of its own.
    void afterEachFrame(std::function<void()> callback) { afterFrame_ = std::move(callback); }

    /// Set once the network has failed to come to rest; no frames are played after that.
    const Problem& problem() const { return problem_; }

private:
    void step(int frames);
    void settle();
    bool isAtRest();

    SandboxLink* sandbox_;
    std::function<void()> afterFrame_;
    Problem problem_;
};

}  // namespace driver
