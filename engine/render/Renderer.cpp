#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Below this many pixels to a texel, plain bilinear sampling starts to skip texels.
constexpr float kReducedScale = 0.55f;

std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

bool isReduced(Vec2 edge, float texels) {
    return edge.x * edge.x + edge.y * edge.y < texels * texels * (kReducedScale * kReducedScale);
}

}  // namespace

Color operator*(Color first, Color second) {
    return {multiply(first.r, second.r), multiply(first.g, second.g), multiply(first.b, second.b),
            multiply(first.a, second.a)};
}

void Renderer::begin(Size frameSize, float pixelScale) {
    imageLoading::advance();
    list_.frameSize = frameSize;
    list_.quads.clear();
    list_.batches.clear();
    brush_ = {};
    pixelScale_ = pixelScale;
    ++frame_;
    clips_.assign(1, {{}, frameSize});
}

bool Renderer::isInView(const Rect& box) const {
    const Rect pixels = brush_.transform(box);
    return pixels.size.width > 0 && pixels.size.height > 0 && pixels.intersects(clips_.back());
}

void Renderer::draw(const Texture& texture, const Rect& texels, const Rect& box) {
    if (texture) addQuad(&texture, texels, box);
}

void Renderer::fill(const Rect& box) {
    addQuad(nullptr, {}, box);
}

void Renderer::addQuad(const Texture* texture, const Rect& texels, const Rect& box) {
    if (brush_.color.a == 0 || !isInView(box)) return;
    const Vec2 corner = brush_.transform(box.origin);
    const Vec2 across = brush_.transform.xAxis * box.size.width;
    const Vec2 up = brush_.transform.yAxis * box.size.height;

    const Size whole = texture ? texture->size() : Size{1, 1};
    const float left = texels.origin.x / whole.width;
    const float right = (texels.origin.x + texels.size.width) / whole.width;
    const float top = texels.origin.y / whole.height;
    const float bottom = (texels.origin.y + texels.size.height) / whole.height;
    const Color color = premultiplied(brush_.color);
    list_.quads.push_back({{{corner, {left, bottom}, color},
                            {corner + across, {right, bottom}, color},
                            {corner + up, {left, top}, color},
                            {corner + across + up, {right, top}, color}}});

    // A picture squeezed one way only would blur the other way if it went through mipmaps.
    const bool reduced = isReduced(across, texels.size.width) && isReduced(up, texels.size.height);
    const DrawList::Material material{texture, brush_.look, reduced, clips_.back()};
    if (list_.batches.empty() || list_.batches.back().material != material) list_.batches.push_back({material});
    ++list_.batches.back().quadCount;
}

void Renderer::pushClip(const Rect& box) {
    const Rect inner = brush_.transform(box);
    const Rect outer = clips_.back();
    const auto confine = [](float edge, float low, float high) { return std::clamp(std::round(edge), low, high); };
    const float left = confine(inner.left(), outer.left(), outer.right());
    const float bottom = confine(inner.bottom(), outer.bottom(), outer.top());
    const float right = confine(inner.right(), left, outer.right());
    const float top = confine(inner.top(), bottom, outer.top());
    clips_.push_back({{left, bottom}, {right - left, top - bottom}});
}

void Renderer::popClip() {
    clips_.pop_back();
}

}  // namespace engine
