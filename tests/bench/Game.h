#pragma once

#include "shell/AppDelegate.h"
#include "tests/bench/Bench.h"
#include "tests/driver/Command.h"

namespace bench {

/// The whole client at its splash screen, with the sandbox and a veteran to log in as.
class Game : public Bench {
public:
    /// Virtual time is that of a journey: the servers answer between two frames.
    enum class Time { Virtual, Real };

    explicit Game(Time time = Time::Virtual);
    ~Game() override;

    /// Plays a line of a journey, which must hold.
    void play(std::string_view line);
    /// Input that drags a map round and round, lifting the finger after each half circle.
    Work panning();
    /// Reports the CPU before rasterising over that many frames, and the whole frame against bare GL.
    void reportFrames(std::string_view scene, int count, double mostMilliseconds, const Work& input = {});

    driver::Context& context() { return context_; }

private:
    void awaitFrame(float seconds) override;

    launcher::Options options_;
    std::unique_ptr<driver::SandboxLink> sandbox_;
    driver::Device device_{options_};
    game::AppDelegate application_;
    driver::Context context_{application_, device_, sandbox_.get(), engine::Random(1), false};
};

}  // namespace bench
