/*
 * Draws a DrawList through OpenGL ES 2 with one shader program per look, a vertex buffer filled in
 * portions and an index buffer that stays the same. submit() sets the state that the whole frame
 * shares and walks the batches in order, which blending depends on; apply() then sets the program,
 * coverage and clip only where they differ from the batch before. Construction and drawing need a
 * current GL context.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

enum Attribute : GLuint { kPosition, kTexturePoint, kColor };

/// As many as 16-bit indices can address.
constexpr int kQuadsPerUpload = 65536 / 4;
// Two triangles that share the diagonal from bottom right to top left, in the corner order of
// DrawList::Quad.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

// Maps 0 to frameSize onto GL's -1 to 1: in a frame 800 wide, x = 600 becomes 0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 frameSize;
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;
void main() {
    gl_Position = vec4(position / frameSize * 2.0 - 1.0, 0.0, 1.0);
    point = texturePoint;
    tint = color;
})";

// A format string: `{}` takes an expression from kShading, and doubled braces come out single.
// Texel and tint are both premultiplied, so one product gives a premultiplied colour.
constexpr std::string_view kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 point;
#else
varying mediump vec2 point;
#endif
precision mediump float;
uniform sampler2D picture;
// 1 for a texture of coverage alone, whose colour channels read 0: it stands for premultiplied white.
uniform float coverage;
varying vec4 tint;
void main() {{
    vec4 texel = texture2D(picture, point);
    texel.rgb += coverage * texel.a;
    float luma = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4({}, texel.a) * tint;
}})";

/// The colour of a premultiplied texel, by look.
constexpr std::array<std::string_view, 4> kShading{
    "texel.rgb",
    "vec3(luma)",
    "min(luma * vec3(1.2, 1.0, 0.3) + texel.a * vec3(0.08, 0.06, 0.0), texel.a)",
    "min(texel.rgb + texel.a * (50.0 / 255.0), texel.a)",
};

Gpu* currentGpu = nullptr;

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint buildProgram(std::string_view shading) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, shading).c_str());
    // Locations count from the next link on, so they are bound before it. Being the same in each
    // program, they let submit() describe the attributes once per frame.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePoint, "texturePoint");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile errors surface here too, since a program with a shader that failed to compile does
    // not link.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log("The graphics driver refused a shader: {}", reason.data());
    }
    return program;
}

/// GL takes offsets into its buffers in the guise of pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalised, so colour bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerUpload * kQuadIndices.size());
    for (int quad = 0; quad < kQuadsPerUpload; ++quad) {
        // The highest index is 16383 * 4 + 3 = 65535, just what a GLushort can hold.
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

int pixels(float length) {
    return static_cast<int>(length);
}

}  // namespace

Gpu::Gpu() {
    currentGpu = this;
    for (std::size_t look = 0; look < programs_.size(); ++look) {
        // apply() picks a program by the numeric value of its Look, so kShading must keep the
        // order of that enum.
        const GLuint id = buildProgram(kShading[look]);
        programs_[look] = {id, glGetUniformLocation(id, "frameSize"), glGetUniformLocation(id, "coverage")};
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    uploadQuadIndices();

    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without this extension, ES 2 cannot mipmap textures whose sides are not powers of two.
    canMipmap_ = extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
    // Stands in where a material has no texture: a white texel leaves the tint as it is, so plain
    // colour needs no shader of its own.
    white_.upload({1, 1, {255, 255, 255, 255}});
}

// The GL objects go with the context.
Gpu::~Gpu() {
    lapse();
    currentGpu = nullptr;
}

Gpu* Gpu::current() {
    return currentGpu;
}

void Gpu::setPlacement(Vec2 origin, float scale) {
    origin_ = origin;
    scale_ = scale > 0 ? scale : 1;
}

void Gpu::submit(const DrawList& list) {
    glViewport(pixels(origin_.x), pixels(origin_.y), pixels(list.frameSize.width * scale_),
               pixels(list.frameSize.height * scale_));
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the scissor test, so it has to happen while the test is off; the end of
    // submit() switches it off for the next frame.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and only what lies behind is dimmed
    // by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, texturePoint));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    const DrawList::Material* previous = nullptr;
    int next = 0;
    for (const DrawList::Batch& batch : list.batches) {
        apply(batch.material, std::exchange(previous, &batch.material), list.frameSize);
        for (const int end = next + batch.quadCount; next < end;) {
            const int first = next % kQuadsPerUpload;
            // A new portion is due at each multiple of 16384 quads, wherever the batches begin. If
            // two batches have 10000 quads each, the second draws 6384 from the first portion,
            // uploads the next and draws the other 3616 from its start. Draws already issued keep
            // the data they were given.
            if (first == 0) {
                const auto uploaded = std::min<std::size_t>(list.quads.size() - next, kQuadsPerUpload);
                glBufferData(GL_ARRAY_BUFFER, uploaded * sizeof(DrawList::Quad), &list.quads[next], GL_STREAM_DRAW);
            }
            const int count = std::min(end - next, kQuadsPerUpload - first);
            // A quad takes 6 indices of 2 bytes, so quad 100 of a portion starts at byte 1200.
            glDrawElements(GL_TRIANGLES, count * kQuadIndices.size(), GL_UNSIGNED_SHORT,
                           bufferOffset(first * sizeof(kQuadIndices)));
            next += count;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::apply(const DrawList::Material& material, const DrawList::Material* previous, Size frameSize) const {
    const Texture& texture = material.texture ? *material.texture : white_;
    const bool coverage = texture.texels() == Texture::Texels::Coverage;
    const Program& program = programs_[static_cast<std::size_t>(material.look)];
    const bool newProgram = !previous || material.look != previous->look;
    if (newProgram) {
        glUseProgram(program.id);
        glUniform2f(program.frameSizeUniform, frameSize.width, frameSize.height);
    }
    // Uniforms belong to a program, so a new one needs its coverage set even if the value is
    // unchanged. The order of the test matters: `previous` can be null only when `newProgram` is
    // true.
    if (newProgram || coverage != (previous->texture && previous->texture->texels() == Texture::Texels::Coverage)) {
        glUniform1f(program.coverageUniform, coverage ? 1 : 0);
    }
    // The scissor box ignores the viewport, so the placement is applied by hand: with an origin of
    // 20 and a scale of 2, a clip that starts at 100 starts at window pixel 220.
    if (const Rect& clip = material.clip; !previous || clip != previous->clip) {
        glScissor(pixels(origin_.x + clip.left() * scale_), pixels(origin_.y + clip.bottom() * scale_),
                  pixels(clip.size.width * scale_), pixels(clip.size.height * scale_));
    }
    texture.bind(material.reduced);
}

Image Gpu::readFrame(Size frameSize) const {
    Image image = Image::blank(pixels(frameSize.width), pixels(frameSize.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // GL counts rows from the bottom.
    const auto row = [&image](int index) { return image.bytes.begin() + std::ptrdiff_t{4} * image.width * index; };
    // Swaps rows from both ends towards the middle, which stays where it is when the height is
    // odd: 5 rows take 2 swaps.
    for (int top = 0; top < image.height / 2; ++top) {
        std::swap_ranges(row(top), row(top + 1), row(image.height - 1 - top));
    }
    return image;
}

}  // namespace engine
