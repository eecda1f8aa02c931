#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstddef>

#include "engine/core/Random.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "tests/bench/Bench.h"

namespace engine {
namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;

void addCrowd(Bench& bench) {
    Random random(1);
    const auto anywhere = [&] { return at(0.05f + 0.9f * random.unit(), 0.05f + 0.9f * random.unit()); };
    for (int index = 0; index < kSprites; ++index) {
        const Vec2 stride{random.between(-30, 30), random.between(-30, 30)};
        bench.director.scene()
            .add(std::make_unique<Sprite>("secLVtimeIcon.png"), anywhere())
            .run(act::forever({act::moveBy(0.5f, stride), act::moveBy(0.5f, -stride)}));
    }
    for (int index = 0; index < kLabels; ++index) {
        bench.director.scene().add(std::make_unique<Label>(fmt::format("Lv. {}", index), font(18).outlined()),
                                   anywhere());
    }
    bench.drawFrame();
}

/// The least GL that draws a list's quads, with a program and a buffer of its own, filled once.
class BareGl {
public:
    explicit BareGl(const DrawList& list) : batches_(list.batches) {
        attach(GL_VERTEX_SHADER, R"(attribute vec4 corner; attribute vec4 color; varying vec2 point; varying vec4 tint;
            void main() { gl_Position = vec4(corner.xy, 0., 1.); point = corner.zw; tint = color; })");
        attach(GL_FRAGMENT_SHADER, R"(precision mediump float; uniform sampler2D picture;
            varying highp vec2 point; varying vec4 tint;
            void main() { gl_FragColor = texture2D(picture, point) * tint; })");
        glBindAttribLocation(program_, 0, "corner");
        glBindAttribLocation(program_, 1, "color");
        glLinkProgram(program_);

        std::vector<DrawList::Vertex> vertices;
        std::vector<GLushort> indices;
        for (const DrawList::Quad& quad : list.quads) {
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(vertices.size() + corner);
            for (DrawList::Vertex vertex : quad.corners) {
                const Vec2 pixel = vertex.position;
                vertex.position = {pixel.x / list.frameSize.width * 2 - 1, pixel.y / list.frameSize.height * 2 - 1};
                vertices.push_back(vertex);
            }
        }
        glGenBuffers(2, buffers_);
        bindBuffers();
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof vertices[0], vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    }

    void drawFrame() const {
        using Vertex = DrawList::Vertex;
        const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        bindBuffers();
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
        int first = 0;
        for (const DrawList::Batch& batch : batches_) {
            batch.material.texture->bind(false);
            glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, offset(first * 6 * sizeof(GLushort)));
            first += batch.quadCount;
        }
        glFinish();
    }

private:
    void attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    void bindBuffers() const {
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    }

    std::vector<DrawList::Batch> batches_;
    GLuint program_ = glCreateProgram();
    GLuint buffers_[2];
};

/// Target: 1.5 ms.
void CrowdFrameBeforeRasterising(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    addCrowd(bench);
    for (auto _ : state) {
        bench.recordFrame();
    }
    state.counters["quads"] = bench.director.record().quads.size();
    state.counters["drawCalls"] = bench.director.record().batches.size();
}
BENCHMARK(CrowdFrameBeforeRasterising)->Unit(benchmark::kMillisecond);

/// Targets: 1.25 times bare GL, and no label painted and uploaded again. The two take turns, to share the noise.
void CrowdFrameAgainstBareGl(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    addCrowd(bench);
    const BareGl bare(bench.director.record());
    bare.drawFrame();
    const int uploadsBefore = Gpu::current()->counters().uploads;
    double engineSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] { bench.drawFrame(); });
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        bareSeconds += secondsOf([&] { bare.drawFrame(); });
    }
    state.counters["timesBareGl"] = engineSeconds / bareSeconds;
    state.counters["labelUploads"] = Gpu::current()->counters().uploads - uploadsBefore;
}
BENCHMARK(CrowdFrameAgainstBareGl)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

/// Target: the same, within 20%, for any number of rows. Both scroll to and fro over twenty rows' length, painting the
/// labels of the rows that come into view.
void TableScrollFrame(benchmark::State& state) {
    constexpr float kRowHeight = 60;
    Bench bench(state);
    if (!bench) return;
    const int rows = static_cast<int>(state.range(0));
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
    const float middle = table.minOffset().y / 2;
    float time = 0;
    for (auto _ : state) {
        table.setOffset({0, middle + 6 * kRowHeight * std::sin(time += 2 * kFrame)});
        bench.recordFrame();
    }
}
BENCHMARK(TableScrollFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
