/*
 * Measures the engine's scene, text and table code without the game on top. One benchmark fills
 * the scene with moving sprites and still labels, times its frames and counts texture uploads. The
 * other compares long tables with short ones, where a ratio near 1 means that the cost doesn't
 * grow with the rows, and then times the removal of many children. The table helpers remove their
 * table before they return, so that runs can share one bench.
 */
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
    // The fixed seed gives the same crowd on every run, which keeps the figures comparable.
    Random random(1);
    const auto anywhere = [&] { return at(0.05f + 0.9f * random.unit(), 0.05f + 0.9f * random.unit()); };
    for (int index = 0; index < kSprites; ++index) {
        // Each sprite moves by its stride and back again within a second, so the crowd never
        // drifts off its starting places.
        const Vec2 stride{random.between(-30, 30), random.between(-30, 30)};
        scene.add(std::make_unique<Sprite>("secLVtimeIcon.png"), anywhere())
            .run(act::forever({act::moveBy(0.5f, stride), act::moveBy(0.5f, -stride)}));
    }
    for (int index = 0; index < kLabels; ++index) {
        scene.add(std::make_unique<Label>(fmt::format("Lv. {}", index), font(18).outlined()), anywhere());
    }
}

TableView::Source rowsOfCommanders(int rows, float rowHeight) {
    return {
        .count = [rows] { return rows; },
        .extent = [rowHeight](int) { return rowHeight; },
        .fill =
            [](Node& cell, int index) {
                cell.add(std::make_unique<NineSlice>("secLVtextBg01.png", cell.size()), centered());
                cell.add(std::make_unique<Label>(fmt::format("Commander {:05}", index), font(22)), centered());
            },
        .uniformExtent = rowHeight,
    };
}

/// The longest frame of a table's first few, from the one in which it is made, reloaded a few times as a screen would
/// on its replies, and shown. Everything that existed before is removed, cell by cell.
double secondsToOpenATable(Bench& bench, int rows) {
    constexpr float kRowHeight = 60;
    constexpr int kReloads = 5;
    TableView* table = nullptr;
    double longest = bench.recordFrame([&] {
        table = &bench.director.scene().add(
            std::make_unique<TableView>(Size{800, 8 * kRowHeight}, rowsOfCommanders(rows, kRowHeight)));
        for (int reload = 0; reload < kReloads; ++reload) table->reload();
        // Jumping to the middle makes the table show rows that are far from its start, where a
        // cost that grows with the row number would tell.
        table->scrollToCell(rows / 2);
    });
    for (int frame = 0; frame < 3; ++frame) longest = std::max(longest, bench.recordFrame());
    table->remove();
    // Plays one frame with the table gone, outside the measurement, so that clearing up doesn't
    // fall into the next table's figure.
    bench.recordFrame();
    return longest;
}

/// To and fro over twenty rows' length, painting the labels of the rows that come into view.
double secondsToScrollAFrame(Bench& bench, int rows) {
    constexpr float kRowHeight = 60;
    const TableView::Source source = rowsOfCommanders(rows, kRowHeight);
    TableView& table = bench.director.scene().add(std::make_unique<TableView>(Size{800, 8 * kRowHeight}, source));
    table.reload();
    // The first frame, in which the table is new, is left out of the mean.
    bench.recordFrame();
    const float middle = table.minOffset().y / 2;
    float angle = 0;
    // The angle grows by 2 radians a second, and the table swings 6 rows, or 360, either way. With
    // 20 rows of 60 in a view of 480 there are 720 to scroll, so the swing just reaches both ends;
    // the long table moves by the same distance around its own middle.
    const auto scroll = [&] { table.setOffset({0, middle + 6 * kRowHeight * std::sin(angle += 2 * kFrame)}); };
    const double seconds = bench.recordFrames(kFrames, scroll).mean();
    table.remove();
    return seconds;
}

}  // namespace

void crowd() {
    Bench bench;
    addCrowd(bench.director.scene());
    // Drawing once and finishing the loading gets the first uploads out of the way, so those
    // counted later come from painting again.
    bench.draw();
    pictures::finishLoading();
    const int uploadsBefore = Gpu::current()->counters().uploads;
    const double seconds = bench.recordFrames(kFrames).mean();
    // Read before timesBareGl, which makes a BareGl that uploads a texture of its own.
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
        // Both sizes run within one turn and share its noise; the median of seven ratios then
        // ignores a single disturbed turn.
        ratios.add(secondsToScrollAFrame(bench, 10000) / secondsToScrollAFrame(bench, 20));
    }
    report("Scrolling a table of 10,000 rows against one of 20", ratios.median(), {1.2, kTimes});

    Samples opened[2];
    // Here the median is taken for each size first, and the two medians are divided.
    for (int turn = 0; turn < kTurns; ++turn) {
        opened[0].add(secondsToOpenATable(bench, 10));
        opened[1].add(secondsToOpenATable(bench, 10000));
    }
    report("Opening a table of 10,000 rows against one of 10, longest frame", opened[1].median() / opened[0].median(),
           {1.25, kTimes});

    // Every child of a screen removed one by one, as a large screen closes its parts.
    constexpr int kChildren = 100'000;
    Node& screen = bench.director.scene().add(std::make_unique<Node>());
    for (int index = 0; index < kChildren; ++index) screen.add(std::make_unique<Node>());
    // Only the remove calls are timed, not the frame after them. A total of 0.1 s comes to 1
    // microsecond a child.
    const double removal = cpuSecondsOf([&] {
        for (Node* child : screen.children()) child->remove();
    });
    bench.recordFrame();
    report("Removing 100,000 children of one node one by one, each", removal / kChildren, {1, kMicroseconds});
}

}  // namespace bench
