/*
 * Times the placing of guide tips on 240 random, crowded screens and reports the slowest. One
 * generator with a fixed seed makes all the scenes, so runs meet the same screens. Adding,
 * dropping or moving a draw in sceneOf or its helpers changes the scenes after it, and the figure
 * can no longer be compared with earlier ones. Each scene is placed three times and its least time
 * is kept; the greatest of these is the figure.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "tasks/guide/TipsPlacement.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Figures.h"

namespace bench {
namespace {

using namespace game;

constexpr int kScenes = 240;
constexpr int kTurns = 3;
constexpr std::array kArrows{GuideArrow::Above, GuideArrow::AboveRight, GuideArrow::Right, GuideArrow::BelowRight,
                             GuideArrow::Below, GuideArrow::BelowLeft,  GuideArrow::Left,  GuideArrow::AboveLeft};

/// A screen under a step of the guide: its words, controls and pictures, the hole and the text's shapes.
struct Scene {
    Rect screen;
    // Filled in even without a hole, as its centre is then the point that the tip is placed near.
    Rect hole;
    // Used when there is a hole; placing near a point takes no arrow.
    GuideArrow wanted;
    bool hasHole;
    std::vector<TipsFootprint> shapes;
    std::vector<Rect> words;
    std::vector<Rect> controls;
    std::vector<Rect> pictures;
};

float between(engine::Random& random, float low, float high) {
    return low + static_cast<float>(random.unit()) * (high - low);
}

Rect boxIn(engine::Random& random, const Rect& screen, Size least, Size most) {
    // Braces evaluate from left to right, so width is drawn before height. Plain function
    // arguments would leave the order to the compiler.
    const Size size{between(random, least.width, most.width), between(random, least.height, most.height)};
    // Keeps the box wholly on the screen: one 300 wide on a screen of 960 starts between 0 and
    // 660. This needs a screen whose origin is 0, 0 and a greatest size that fits in it.
    return {{between(random, 0, screen.size.width - size.width), between(random, 0, screen.size.height - size.height)},
            size};
}

/// As many words, controls, icons and stars as the guide's screens show, and a text of two to five lines at the guide's
/// widths.
Scene sceneOf(engine::Random& random) {
    Scene scene;
    scene.screen = {{0, 0}, {random.chance(0.5) ? 1136.f : 960.f, 640}};
    scene.hasHole = random.chance(0.8);
    scene.hole = boxIn(random, scene.screen, {40, 40}, {300, 200});
    scene.wanted = kArrows[static_cast<std::size_t>(random.below(kArrows.size()))];
    const float lines = static_cast<float>(random.between(2, 5));
    // Each width with the figure whole, smaller, smaller still and left out, each costing more than the one before.
    for (const auto& [scale, figureCost] : {std::pair(1.f, 0.f), {0.6f, 40.f}, {0.f, 100.f}}) {
        // Starts again for each figure size: 0, 30 and 60 with the figure whole, 40, 70 and 100
        // with it smaller, 100, 130 and 160 without it.
        float cost = figureCost;
        for (const float width : {500.f, 395.f, 325.f}) {
            // The same text needs more height in a narrower box: five lines take 40 + 120 = 160 at
            // a width of 500, and about 225 at 325.
            const Size box{width, 40 + 24 * lines * 500 / width};
            // A scale of 0 leaves a rectangle without size, which stands for no figure.
            const Size figure = Size{150, 150} * scale;
            scene.shapes.push_back({box,
                                    {{0, box.height - figure.height * 0.04f}, figure},
                                    {{box.width - 56, box.height - 10}, {44, 44}},
                                    cost});
            cost += 30;
        }
    }
    for (int word = random.between(22, 56); word > 0; --word) {
        scene.words.push_back(boxIn(random, scene.screen, {24, 16}, {260, 30}));
    }
    for (int control = random.between(13, 56); control > 0; --control) {
        scene.controls.push_back(boxIn(random, scene.screen, {40, 30}, {220, 120}));
    }
    for (int picture = random.between(20, 80); picture > 0; --picture) {
        scene.pictures.push_back(boxIn(random, scene.screen, {20, 20}, {130, 110}));
    }
    return scene;
}

}  // namespace

void guideTips() {
    engine::Random random(20);
    double slowest = 0;
    for (int number = 0; number < kScenes; ++number) {
        const Scene scene = sceneOf(random);
        const TipsObstacles clear{scene.words, scene.controls, scene.pictures};
        // One second is far above the target of 16 ms, so a placement slower than this start still
        // misses it.
        double least = 1;
        for (int turn = 0; turn < kTurns; ++turn) {
            // Interruptions and cold caches add time, so the least of the turns is closest to the
            // cost of the placing itself. The placements are thrown away.
            least = std::min(least, cpuSecondsOf([&] {
                                 if (scene.hasHole) {
                                     placeTipsBeside(scene.hole, scene.wanted, scene.shapes, scene.screen, clear);
                                 } else {
                                     placeTipsNear(scene.hole.center(), scene.shapes, scene.screen, clear);
                                 }
                             }));
        }
        // The worst scene counts, not the average: scenes of 3 ms and 9 ms give 9 ms.
        slowest = std::max(slowest, least);
    }
    report("Placing a guide tip, slowest", slowest, {16, kMilliseconds});
}

}  // namespace bench
