#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/storage/Files.h"
#include "world/rules/Terrain.h"

namespace game {
namespace {

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Budget: 50 ms, into 2 MB.
void loadTerrain(benchmark::State& state) {
    engine::files::prependSearchPath(IRONBLOOM_PACK);
    for ([[maybe_unused]] auto _ : state) {
        if (!TerrainGrid::load().isLoaded()) state.SkipWithError("the pack has no terrain");
    }

    const double before = heapBytes();
    TerrainGrid grid = TerrainGrid::load();
    benchmark::DoNotOptimize(grid);
    state.counters["bytes"] = heapBytes() - before;
}
BENCHMARK(loadTerrain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
