#include <fmt/format.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "tests/bench/Bench.h"
#include "tests/bench/Benchmarks.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr int kFrames = 30 * kFramesPerSecond;

void addCrowd(Node& scene) {
    Random random(1);
    const auto anywhere = [&] { return at(0.05f + 0.9f * random.unit(), 0.05f + 0.9f * random.unit()); };
    for (int index = 0; index < kSprites; ++index) {
        const Vec2 stride{random.between(-30, 30), random.between(-30, 30)};
        scene.add(std::make_unique<Sprite>("secLVtimeIcon.png"), anywhere())
            .run(act::forever({act::moveBy(0.5f, stride), act::moveBy(0.5f, -stride)}));
    }
    for (int index = 0; index < kLabels; ++index) {
        scene.add(std::make_unique<Label>(fmt::format("Lv. {}", index), font(18).outlined()), anywhere());
    }
}

/// To and fro over twenty rows' length, painting the labels of the rows that come into view.
double secondsToScrollAFrame(Bench& bench, int rows) {
    constexpr float kRowHeight = 60;
    const TableView::Source source{
        .count = [rows] { return rows; },
        .extent = [](int) { return kRowHeight; },
        .fill =
            [](Node& cell, int index) {
                cell.add(std::make_unique<NineSlice>("secLVtextBg01.png", cell.size()), centered());
                cell.add(std::make_unique<Label>(fmt::format("Commander {:05}", index), font(22)), centered());
            },
    };
    TableView& table = bench.director.scene().add(std::make_unique<TableView>(Size{800, 8 * kRowHeight}, source));
    table.reload();
    bench.recordFrame();
    const float middle = table.minOffset().y / 2;
    float angle = 0;
    const auto scroll = [&] { table.setOffset({0, middle + 6 * kRowHeight * std::sin(angle += 2 * kFrame)}); };
    const double seconds = bench.recordFrames(kFrames, scroll).mean();
    table.remove();
    return seconds;
}

}  // namespace

void crowd() {
    Bench bench;
    addCrowd(bench.director.scene());
    bench.draw();
    pictures::finishLoading();
    const int uploadsBefore = Gpu::current()->counters().uploads;
    const double seconds = bench.recordFrames(kFrames).mean();
    const int uploads = Gpu::current()->counters().uploads - uploadsBefore;

    report("2,000 moving sprites and 200 labels: CPU a frame before rasterising, mean", seconds, {1.5, kMilliseconds});
    report("2,000 moving sprites and 200 labels: whole frame against bare GL", bench.timesBareGl(), {1.25, kTimes});
    report("Unchanged labels painted again", uploads, {0, kCount});
}

void tableScrolling() {
    constexpr int kTurns = 7;
    Bench bench;
    Samples ratios;
    for (int turn = 0; turn < kTurns; ++turn) {
        ratios.add(secondsToScrollAFrame(bench, 10000) / secondsToScrollAFrame(bench, 20));
    }
    report("Scrolling a table of 10,000 rows against one of 20", ratios.median(), {1.2, kTimes});
}

}  // namespace bench
