#include <algorithm>
#include <cmath>

#include "base/Hero.h"
#include "base/Screens.h"
#include "engine/scene/Pictures.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/Reply.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"
#include "world/Screens.h"
#include "world/map/WorldLayer.h"
#include "world/rules/MapRules.h"

namespace bench {
namespace {

using namespace game;

constexpr int kRepeats = 10;

/// A crowded area: a building on every third tile, and every fourth of them a base. It is as crowded at the edge.
Reply areaAround(Vec2 tile) {
    const auto inland = [](float value) {
        return std::clamp<float>(value, 1 + kAreaRadius, kWorldTiles - kAreaRadius);
    };
    const Vec2 centre{inland(tile.x), inland(tile.y)};
    Json bases = Json::array();
    Json points = Json::array();
    for (int x = centre.x - kAreaRadius; x <= centre.x + kAreaRadius; ++x) {
        for (int y = centre.y - kAreaRadius; y <= centre.y + kAreaRadius; ++y) {
            if ((x + y) % 12 == 0) {
                bases.push(Json::array({x, y, 2, fmt::format("Settler {}", x), 20, 3, 9000, y % 2 == 0, 1, "DE", 0}));
            } else if ((x + y) % 3 == 0) {
                points.push(Json::array({x, y, 1, 1 + x % 5, 1 + y % 30}));
            }
        }
    }
    return Reply(Json{{"backCode", -1}, {"hero", bases}, {"resource", points}}.dump());
}

WorldLayer& openMap(Vec2 home) {
    Hero::getInstance().setPositionInWorld(home);
    showWorldMap(true);
    receiveWorldArea(areaAround(home));
    return *WorldLayer::getInstance();
}

/// Up to its first frame, with its area drawn.
double secondsToOpen(Bench& bench) {
    const double seconds = bench.recordFrame([] { openMap({300, 300}); });
    WorldLayer::getInstance()->remove();
    bench.recordFrame();
    return seconds;
}

double secondsToScrollAFrame(Bench& bench, float tile) {
    WorldLayer& map = openMap({tile, tile});
    auto& view = *map.child<engine::ScrollView>("land");
    const Vec2 start = view.offset();
    const Vec2 inwards = Vec2(4, 3) * (2 * tile < kWorldTiles ? -kTileSize : kTileSize);
    float angle = 0;
    const auto scroll = [&] { view.setOffset(start + inwards * std::abs(std::sin(angle += kFrame))); };
    const double seconds = bench.recordFrames(30 * kFramesPerSecond, scroll).mean();
    map.remove();
    return seconds;
}

/// From corner to corner, area by area. Gives the heap's growth from the first crossing to the last.
double bytesGrownByCrossing(Bench& bench) {
    WorldLayer& map = openMap({1, 1});
    const auto cross = [&] {
        for (int tile = 1; tile <= kWorldTiles; tile += 2 * kAreaRadius) {
            map.searchPoint({tile, tile});
            receiveWorldArea(areaAround({tile, tile}));
            bench.recordFrame();
        }
    };
    cross();
    const double before = heapBytes();
    for (int crossing = 0; crossing < kRepeats; ++crossing) cross();
    return heapBytes() - before;
}

}  // namespace

void terrain() {
    const double before = heapBytes();
    const TerrainGrid grid = TerrainGrid::load();
    const double bytes = heapBytes() - before;
    require(grid.isLoaded(), "the pack has no terrain");
    report("Loading the terrain", meanCpuSecondsOf(TerrainGrid::load), {50, kMilliseconds});
    report("The terrain in memory", bytes, {2, kMegabytes});
}

void crowdedWorldMap() {
    // With the sheets and the fonts that the start of the game has loaded.
    Bench bench;
    for (const char* sheet : {"effects.plist", "flags.plist", "land.plist", "world.plist"}) pictures::loadSheet(sheet);
    bench.director.scene().add(std::make_unique<Label>("Ironbloom", font(18)), centered());
    bench.recordFrame();

    Samples openings;
    for (int opening = 0; opening < kRepeats; ++opening) openings.add(secondsToOpen(bench));
    report("Crowded world map: opening it, warm", openings.median(), {50, kMilliseconds});
    for (const float tile : {1, 300, 600}) {
        report(fmt::format("Crowded world map: CPU a frame scrolling at ({0}, {0}), mean", tile),
               secondsToScrollAFrame(bench, tile), {1, kMilliseconds});
    }
    // The allocator's cache of small blocks counts as in use, and fills up to about that much.
    report("Crowded world map: heap growth over ten more crossings", bytesGrownByCrossing(bench), {250, kKilobytes});
}

void worldFrames() {
    Game game;
    game.play("login");
    hud::jumpToWorldMapLayer();
    game.play("expect #tile_301_300");
    game.reportFrames("World map, dragged", 60 * kFramesPerSecond, 2, game.panning());
    game.play("expect-not #tileDetail");
}

}  // namespace bench
