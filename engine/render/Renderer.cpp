/*
 * Collects a frame's quads into a list grouped in batches of one material, to be drawn with few
 * state changes. `begin` resets the list, brush and clips; drawing calls then pass through
 * `addQuad`, which drops what is invisible, places the corners with the brush and picks a batch.
 * `end` puts the quads in batch order and returns the list, which stays valid until the next
 * `begin`. Quads that overlap keep the order they were drawn in.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Below this many pixels to a texel, plain bilinear sampling starts to skip texels.
constexpr float kReducedScale = 0.55f;
/// How many batches back a quad looks for one of its material, so that a frame of many batches costs no more than
/// a few comparisons a quad.
constexpr int kBatchesLookedBack = 32;

// Adding 127 rounds to the nearest: 130 times 200 gives 102, where plain division would give 101.
// Multiplying by 255 changes nothing.
std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

// Compares squared lengths, which spares a square root. 100 texels over 50 pixels are reduced
// (2500 < 3025), over 60 they are not. A fill has no texels and never counts as reduced.
bool isReduced(Vec2 edge, float texels) {
    return edge.x * edge.x + edge.y * edge.y < texels * texels * (kReducedScale * kReducedScale);
}

}  // namespace

Color operator*(Color first, Color second) {
    return {multiply(first.r, second.r), multiply(first.g, second.g), multiply(first.b, second.b),
            multiply(first.a, second.a)};
}

void Renderer::begin(Size frameSize, float pixelScale) {
    // Comes before any drawing, so a picture whose upload completes here already shows in this
    // frame.
    imageLoading::advance();
    list_.frameSize = frameSize;
    list_.quads.clear();
    list_.batches.clear();
    batchExtents_.clear();
    batchOfQuad_.clear();
    joinedEarlier_ = false;
    brush_ = {};
    pixelScale_ = pixelScale;
    ++frame_;
    // The whole frame is the bottom of the stack, so there is a clip to read even when none was
    // pushed.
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

// The quad may be rotated, so all four corners count. Cutting the extent to the clip keeps hidden
// parts from blocking a join.
Renderer::Extent Renderer::extentOf(Vec2 corner, Vec2 across, Vec2 up, const Rect& clip) {
    const Vec2 far = corner + across + up;
    const Vec2 side = corner + across;
    const Vec2 top = corner + up;
    return {{std::max({std::min({corner.x, side.x, top.x, far.x}), clip.left()}),
             std::max({std::min({corner.y, side.y, top.y, far.y}), clip.bottom()})},
            {std::min({std::max({corner.x, side.x, top.x, far.x}), clip.right()}),
             std::min({std::max({corner.y, side.y, top.y, far.y}), clip.top()})}};
}

void Renderer::addQuad(const Texture* texture, const Rect& texels, const Rect& box) {
    if (brush_.color.a == 0 || !isInView(box)) return;
    const Vec2 corner = brush_.transform(box.origin);
    const Vec2 across = brush_.transform.xAxis * box.size.width;
    const Vec2 up = brush_.transform.yAxis * box.size.height;

    // A fill has no texture; a size of 1 by 1 keeps the divisions below defined.
    const Size whole = texture ? texture->size() : Size{1, 1};
    const float left = texels.origin.x / whole.width;
    const float right = (texels.origin.x + texels.size.width) / whole.width;
    const float top = texels.origin.y / whole.height;
    const float bottom = (texels.origin.y + texels.size.height) / whole.height;
    const Color color = premultiplied(brush_.color);
    // Texels count from the top and boxes from the bottom, so the lower corners take `bottom`.
    list_.quads.push_back({{{corner, {left, bottom}, color},
                            {corner + across, {right, bottom}, color},
                            {corner + up, {left, top}, color},
                            {corner + across + up, {right, top}, color}}});

    // A picture squeezed one way only would blur the other way if it went through mipmaps.
    const bool reduced = isReduced(across, texels.size.width) && isReduced(up, texels.size.height);
    const DrawList::Material material{texture, brush_.look, reduced, clips_.back()};
    const Extent extent = extentOf(corner, across, up, material.clip);
    const int last = static_cast<int>(list_.batches.size()) - 1;
    int joined = -1;
    // Joining an earlier batch moves the quad beneath all batches after it, so the search stops at
    // the first one it overlaps. Material is compared before overlap, because within its own batch
    // the quad still comes last.
    for (int batch = last; batch >= 0 && batch >= last - kBatchesLookedBack; --batch) {
        if (list_.batches[batch].material == material) {
            joined = batch;
            break;
        }
        if (batchExtents_[batch].overlaps(extent)) break;
    }
    if (joined < 0) {
        joined = last + 1;
        list_.batches.push_back({material});
        batchExtents_.push_back(extent);
    } else {
        batchExtents_[joined].add(extent);
        // The quad now stands in the list behind quads of later batches, so `end` has to reorder.
        joinedEarlier_ |= joined != last;
    }
    ++list_.batches[joined].quadCount;
    batchOfQuad_.push_back(joined);
}

const DrawList& Renderer::end() {
    if (!joinedEarlier_) return list_;
    // Each quad goes after those of its batch that came before it, so overlapping quads keep their order.
    batchStarts_.assign(list_.batches.size(), 0);
    // Quad counts of 2, 1 and 3 give starts of 0, 2 and 3.
    for (std::size_t batch = 1; batch < batchStarts_.size(); ++batch) {
        batchStarts_[batch] = batchStarts_[batch - 1] + list_.batches[batch - 1].quadCount;
    }
    sorted_.resize(list_.quads.size());
    for (std::size_t quad = 0; quad < list_.quads.size(); ++quad) {
        sorted_[batchStarts_[batchOfQuad_[quad]]++] = list_.quads[quad];
    }
    list_.quads.swap(sorted_);
    // A second call then returns the list as it is, since `batchOfQuad_` no longer matches the new
    // order.
    joinedEarlier_ = false;
    return list_;
}

void Renderer::pushClip(const Rect& box) {
    const Rect inner = brush_.transform(box);
    const Rect outer = clips_.back();
    // Edges snap to whole pixels and stay within the outer clip: 90.4 to 120 inside 0 to 100
    // becomes 90 to 100.
    const auto confine = [](float edge, float low, float high) { return std::clamp(std::round(edge), low, high); };
    const float left = confine(inner.left(), outer.left(), outer.right());
    const float bottom = confine(inner.bottom(), outer.bottom(), outer.top());
    // With `left` as the lower bound, a box wholly outside yields an empty clip, not a negative
    // width.
    const float right = confine(inner.right(), left, outer.right());
    const float top = confine(inner.top(), bottom, outer.top());
    clips_.push_back({{left, bottom}, {right - left, top - bottom}});
}

// Must pair with a `pushClip`; the frame's own entry has to remain.
void Renderer::popClip() {
    clips_.pop_back();
}

}  // namespace engine
