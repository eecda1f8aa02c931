/*
 * Draws a recorded list of quads with plain GL, as a yardstick for the engine's own drawing. load
 * turns the list into one vertex and one index buffer and keeps its batches; draw then walks the
 * batches in order, each taking the next stretch of the index buffer. load must come before draw,
 * and both need a current GL context.
 */
#include "tests/bench/BareGl.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace bench {
namespace {

using namespace engine;
using Vertex = DrawList::Vertex;

// One attribute carries two things: xy is the position, already in clip space, and zw the point in
// the texture.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); point = corner.zw; tint = color; })";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying highp vec2 point;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, point) * tint; })";

// Two triangles that share the edge between corners 1 and 2.
constexpr GLushort kQuadIndices[] = {0, 1, 2, 2, 1, 3};

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

BareGl::BareGl() : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertexShader);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect only at the next link, so they are bound before it. draw relies on 0
    // and 1.
    glBindAttribLocation(program_, 0, "corner");
    glBindAttribLocation(program_, 1, "color");
    glLinkProgram(program_);
    glGenBuffers(2, buffers_);
    // Stands in for batches without a texture: sampling white leaves just the tint.
    white_.upload({1, 1, {255, 255, 255, 255}});
}

void BareGl::load(const DrawList& list) {
    batches_ = list.batches;
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    for (const DrawList::Quad& quad : list.quads) {
        // The indices go in before the corners, so vertices.size() is the quad's first corner; the
        // second quad gets 4, 5, 6, 6, 5, 7. Indices are 16-bit, so a list may hold at most 16,384
        // quads.
        for (const GLushort corner : kQuadIndices) indices.push_back(vertices.size() + corner);
        for (Vertex vertex : quad.corners) {
            const Vec2 pixel = vertex.position;
            // Pixels become clip space from -1 to 1: in a frame 800 wide, x = 200 gives -0.5.
            vertex.position = {pixel.x / list.frameSize.width * 2 - 1, pixel.y / list.frameSize.height * 2 - 1};
            vertices.push_back(vertex);
        }
    }
    bindBuffers();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void BareGl::draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    // Enabled only after the clear, which a scissor would otherwise confine to its rectangle.
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    bindBuffers();
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    std::size_t first = 0;
    for (const auto& [material, quadCount] : batches_) {
        const Rect& clip = material.clip;
        glScissor(clip.left(), clip.bottom(), clip.size.width, clip.size.height);
        (material.texture ? *material.texture : white_).bind(material.reduced);
        // The offset is in bytes, with six indices of two bytes for each quad: after 3 quads the
        // next batch starts at 36.
        glDrawElements(GL_TRIANGLES, quadCount * std::size(kQuadIndices), GL_UNSIGNED_SHORT,
                       bufferOffset(first * sizeof kQuadIndices));
        first += quadCount;
    }
    glDisable(GL_SCISSOR_TEST);
    glFinish();
}

void BareGl::bindBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
}

}  // namespace bench
