#pragma once

#include <memory>

#include "engine/scene/Window.h"
#include "tests/bench/Figures.h"

namespace bench {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;

/// A window with no display, on an empty scene.
class Bench {
public:
    Bench();
    virtual ~Bench();

    /// Plays a frame up to the rasterising, and gives the CPU time of that and of `input`, which comes first.
    double recordFrame(const Work& input = {}, float seconds = kFrame);
    Samples recordFrames(int count, const Work& input = {});
    /// The real time of a whole frame, over that of bare GL for the same quads. The two take turns, to share the noise.
    double timesBareGl(const Work& input = {});
    /// Rasterises the scene as it stands, and waits for that.
    void draw();
    /// The peak memory of the process when the window had drawn its first, empty frame.
    double bareWindowBytes() const { return bareWindowBytes_; }

    engine::Director& director = engine::Director::get();

protected:
    /// Whatever happens before a frame that is not the client's work.
    virtual void awaitFrame(float /*seconds*/) {}

private:
    void update(const Work& input, float seconds);

    std::unique_ptr<engine::Window> window_;
    double bareWindowBytes_ = 0;
};

}  // namespace bench
