#include <algorithm>
#include <cmath>

#include "base/Hero.h"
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

constexpr Vec2 kHome{300, 300};
constexpr int kRuns = 5;
constexpr int kScrolledFrames = 2 * kFramesPerSecond;

Json baseRow(int x, int y) {
    return Json::array({x, y, 2, fmt::format("Settler {}-{}", x, y), 20, 3, 9000, y % 2 == 0, 1, "DE", 0});
}

/// The same ten bases round the home tile, and after them as many more as it takes, one on every few tiles of the
/// rest of the map, so that the view holds the same buildings whatever the size of the reply.
Reply replyOf(int bases) {
    Json rows = Json::array();
    for (int row = 0; row < 10; ++row) rows.push(baseRow(kHome.x - 4 + row, kHome.y - 2 + row % 5));
    const int rest = bases - 10;
    const int step = std::max(1, static_cast<int>(kWorldTiles * kWorldTiles / std::max(rest, 1)));
    int laid = 0;
    for (int tag = 1; laid < rest && tag <= kWorldTiles * kWorldTiles; tag += step) {
        const int x = (tag - 1) % kWorldTiles + 1;
        const int y = (tag - 1) / kWorldTiles + 1;
        if (std::abs(x - kHome.x) <= kAreaRadius && std::abs(y - kHome.y) <= kAreaRadius) continue;
        rows.push(baseRow(x, y));
        ++laid;
    }
    return Reply(Json{{"backCode", -1}, {"hero", rows}}.dump());
}

/// The longest CPU frame from the one that takes the reply to the end of some seconds of scrolling round home.
double longestFrame(Bench& bench, const Reply& reply) {
    Hero::getInstance().setPositionInWorld(kHome);
    showWorldMap(true);
    bench.recordFrame();
    WorldLayer& map = *WorldLayer::getInstance();
    Samples frames;
    frames.add(bench.recordFrame([&] { receiveWorldArea(reply); }));
    auto& view = *map.child<engine::ScrollView>("land");
    const Vec2 start = view.offset();
    float angle = 0;
    const auto scroll = [&] {
        angle += 2 * kFrame;
        view.setOffset(start + Vec2(std::cos(angle), std::sin(angle)) * (3 * kTileSize));
    };
    for (int frame = 0; frame < kScrolledFrames; ++frame) frames.add(bench.recordFrame(scroll));
    map.remove();
    bench.recordFrame();
    return frames.percentile(100);
}

}  // namespace

void worldReplySize() {
    Bench bench;
    for (const char* sheet : {"effects.plist", "flags.plist", "land.plist", "world.plist"}) pictures::loadSheet(sheet);
    bench.director.scene().add(std::make_unique<Label>("Ironbloom", font(18)), centered());
    bench.recordFrame();

    const Reply few = replyOf(10);
    const Reply many = replyOf(10'000);
    // Taking turns, so that a busy spell of the machine falls on both.
    Samples fewFrames;
    Samples manyFrames;
    for (int run = 0; run < kRuns; ++run) {
        fewFrames.add(longestFrame(bench, few));
        manyFrames.add(longestFrame(bench, many));
    }
    report("The world map with 10,000 bases in its reply against 10, longest frame",
           manyFrames.median() / fewFrames.median(), {1.25, kTimes});
}

}  // namespace bench
