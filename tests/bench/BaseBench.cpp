/*
 * Measures the base screen after login, at rest and while dragged, and counts the quads that a
 * visit to other layers leaves in its draw list.
 */
#include "base/Screens.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Pictures.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"

namespace bench {

void baseFrames() {
    Game game;
    game.play("login");
    game.play("wait 5");

    // With every picture in view uploaded, so that only what is drawn counts.
    const auto quads = [&game] {
        engine::pictures::finishLoading();
        return static_cast<double>(game.director.record().quads.size());
    };
    // Taken before the two jumps, so that the later difference holds only what they added. The
    // frames at rest are timed after them, with any such extra quads included.
    const double baseAlone = quads();
    game::hud::jumpToResourceLayer();
    game::hud::jumpToPlayerMapFromWroldMapLayer();
    const double hiddenMapQuads = quads() - baseAlone;
    const double atRest = game.recordFrames(10 * kFramesPerSecond).mean();

    game.reportFrames("Base, dragged", 60 * kFramesPerSecond, 2, game.panning());
    report("Base at rest: CPU a frame before rasterising, mean", atRest, {1, kMilliseconds});
    report("Base: quads drawn of a hidden map", hiddenMapQuads, {0, kCount});
}

}  // namespace bench
