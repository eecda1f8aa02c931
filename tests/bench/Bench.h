#pragma once

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "engine/storage/Files.h"

namespace engine {

inline constexpr float kFrame = 1.0f / 60;

/// A window on an empty scene, for the length of one benchmark.
class Bench {
public:
    explicit Bench(benchmark::State& state) {
        files::prependSearchPath(IRONBLOOM_PACK);
        director.reset();
        std::string error;
        window_ = Window::open({.offscreen = true}, error);
        if (!window_) state.SkipWithError(error.c_str());
    }
    ~Bench() { director.reset(); }

    explicit operator bool() const { return window_ != nullptr; }

    /// All of a frame but the rasterising.
    void recordFrame() {
        director.update(kFrame);
        benchmark::DoNotOptimize(director.record());
    }

    void drawFrame() {
        director.update(kFrame);
        director.draw();
        glFinish();
    }

    Director& director = Director::get();

private:
    std::unique_ptr<Window> window_;
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace engine
