#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Hero.h"
#include "battle/Screens.h"
#include "battle/fight/BattleLayer.h"
#include "engine/scene/Pictures.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/Reply.h"
#include "tests/bench/Bench.h"
#include "tests/support/Battles.h"
#include "world/Screens.h"
#include "world/map/WorldLayer.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

/// With the sheets and the fonts that the start of the game has loaded.
struct Bench : engine::Bench {
    explicit Bench(benchmark::State& state) : engine::Bench(state) {
        for (const char* sheet : {"effects.plist", "flags.plist", "land.plist", "world.plist"})
            pictures::loadSheet(sheet);
        director.scene().add(std::make_unique<Label>("Ironbloom", font(18)), centered());
        recordFrame();
    }
};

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

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

WorldLayer& openMap(Vec2 home) {
    Hero::getInstance().setPositionInWorld(home);
    showWorldMap(true);
    receiveWorldArea(areaAround(home));
    return *WorldLayer::getInstance();
}

/// Up to its first frame, with its area drawn. Budget: 50 ms.
void openWorldMap(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    for ([[maybe_unused]] auto _ : state) {
        WorldLayer& map = openMap({300, 300});
        bench.recordFrame();
        map.remove();
    }
}
BENCHMARK(openWorldMap)->Unit(benchmark::kMillisecond);

/// Budget: 1 ms, the same all over the map.
void scrollWorldMapFrame(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    const auto tile = static_cast<float>(state.range(0));
    auto& view = *openMap({tile, tile}).child<engine::ScrollView>("land");
    const Vec2 start = view.offset();
    const float inwards = 2 * tile < kWorldTiles ? -1 : 1;
    float time = 0;
    for ([[maybe_unused]] auto _ : state) {
        view.setOffset(start + Vec2(4, 3) * (inwards * kTileSize * std::abs(std::sin(time += engine::kFrame))));
        bench.recordFrame();
    }
}
BENCHMARK(scrollWorldMapFrame)->Arg(1)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

/// From corner to corner, area by area. Budget: no growth from the first crossing to the tenth.
void crossWorldMap(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    WorldLayer& map = openMap({1, 1});
    std::vector<double> heap;
    for ([[maybe_unused]] auto _ : state) {
        for (int tile = 1; tile <= kWorldTiles; tile += 2 * kAreaRadius) {
            map.searchPoint({tile, tile});
            receiveWorldArea(areaAround({tile, tile}));
            bench.recordFrame();
        }
        heap.push_back(engine::heapBytes());
    }
    state.counters["bytesGrown"] = heap.back() - heap.front();
}
BENCHMARK(crossWorldMap)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Two minutes of six against six, of all races, each hitting all six. Budget: 1.5 ms at the 99th percentile.
void fightPlaybackFrame(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    Hero::getInstance().setNewBieGuide(NewbieGuideStage::Finished);
    BattleSide side = test::sideWith({0, 1, 2, 3, 4, 5}, test::sturdyUnit(AttackKind::All));
    for (int slot = 0; slot < kArmySlots; ++slot) {
        side.units[slot].type = 1 + slot % kMonsterTypeCount;
        side.units[slot].level = kMonsterLevelCount - slot / 2;
        side.units[slot].attack = 2 + slot;
    }
    openBattleReplay(test::uneventful({side, side}).toJson(), {"Ironbloom", 24}, {"Mortimer", 40});

    std::vector<double> seconds;
    for ([[maybe_unused]] auto _ : state) {
        const double start = threadSeconds();
        bench.recordFrame();
        seconds.push_back(threadSeconds() - start);
    }
    if (!BattleLayer::getInstance()) state.SkipWithError("the fight ended early");
    std::ranges::sort(seconds);
    state.counters["p99Milliseconds"] = 1000 * seconds[seconds.size() * 99 / 100];
}
BENCHMARK(fightPlaybackFrame)->Iterations(2 * 60 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
