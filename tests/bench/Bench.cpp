/*
 * Plays frames in an offscreen window and times them, either as CPU time up to the rasterising or
 * as real time against bare GL.
 */
#include "tests/bench/Bench.h"

#include <GLES2/gl2.h>

#include "tests/bench/BareGl.h"

namespace bench {
namespace {

constexpr int kComparedFrames = 120;

}  // namespace

Bench::Bench() {
    std::string error;
    window_ = engine::Window::open({.offscreen = true}, error);
    require(window_ != nullptr, error);
    draw();
    // A peak never falls, so it is read before anything but the empty frame has been drawn.
    bareWindowBytes_ = peakResidentBytes();
}

Bench::~Bench() {
    // Runs before window_ is destroyed, so the director is reset while the window still exists.
    director.reset();
}

double Bench::recordFrame(const Work& input, float seconds) {
    awaitFrame(seconds);
    return cpuSecondsOf([&] {
        update(input, seconds);
        director.record();
    });
}

Samples Bench::recordFrames(int count, const Work& input) {
    Samples seconds;
    for (int frame = 0; frame < count; ++frame) seconds.add(recordFrame(input));
    return seconds;
}

double Bench::timesBareGl(const Work& input) {
    BareGl bare;
    Samples ratios;
    for (int frame = 0; frame < kComparedFrames; ++frame) {
        awaitFrame(kFrame);
        const double whole = wallSecondsOf([&] {
            update(input, kFrame);
            draw();
        });
        // Recorded after the update, so bare GL gets this frame's quads. Filling the buffers stays
        // outside both timings.
        bare.load(director.record());
        ratios.add(whole / wallSecondsOf([&] { bare.draw(); }));
    }
    return ratios.median();
}

void Bench::draw() {
    director.draw();
    glFinish();
}

void Bench::update(const Work& input, float seconds) {
    if (input) input();
    director.update(seconds);
}

}  // namespace bench
