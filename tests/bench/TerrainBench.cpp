/*
 * Times loading the terrain grid from the pack, and records the heap that one loaded grid holds.
 */
#include "tests/bench/Bench.h"
#include "world/rules/Terrain.h"

namespace game {
namespace {

/// Budget: 50 ms, into 2 MB.
void loadTerrain(benchmark::State& state) {
    engine::files::prependSearchPath(IRONBLOOM_PACK);
    for ([[maybe_unused]] auto _ : state) {
        if (!TerrainGrid::load().isLoaded()) state.SkipWithError("the pack has no terrain");
    }

    // Measured outside the timed loop, with the grid still in scope when the heap is read again.
    const double before = engine::heapBytes();
    TerrainGrid grid = TerrainGrid::load();
    benchmark::DoNotOptimize(grid);
    state.counters["bytes"] = engine::heapBytes() - before;
}
BENCHMARK(loadTerrain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
