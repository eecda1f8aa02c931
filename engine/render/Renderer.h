#pragma once

#include <algorithm>

#include "engine/core/Affine.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The product of two colours, alpha included.
Color operator*(Color first, Color second);

/// Turns what nodes draw into a `DrawList`: drops what is out of view and joins what can be drawn in one call. A quad
/// joins an earlier batch of its material when nothing drawn since overlaps it, so that the same pixels come out with
/// fewer calls: the labels of a list and the icons between them, say, are two batches rather than one a row each.
class Renderer {
public:
    /// Applies to everything drawn until it is changed.
    struct Brush {
        /// From the coordinates of what is drawn to window pixels.
        Affine transform;
        Color color;
        Look look = Look::Plain;
    };

    /// Starts a frame of `frameSize` pixels, with `pixelScale` of them to a design point.
    void begin(Size frameSize, float pixelScale);
    /// Puts the quads in the order of their batches, and gives the frame.
    const DrawList& end();
    float pixelScale() const { return pixelScale_; }
    /// Counts the frames begun, from 1.
    std::uint64_t frame() const { return frame_; }

    Brush& brush() { return brush_; }
    /// Whether anything drawn in the box could show; for skipping work.
    bool isInView(const Rect& box) const;
    /// Draws `texels`, counted from the texture's top left, into the box.
    void draw(const Texture& texture, const Rect& texels, const Rect& box);
    void fill(const Rect& box);

    /// Confines drawing to the upright box around `box`, within the present confines.
    void pushClip(const Rect& box);
    void popClip();

private:
    /// An upright box by its corners, which are exactly those of the quads that it holds: a size would round.
    struct Extent {
        Vec2 low;
        Vec2 high;

        /// Shares a pixel. Boxes that only touch do not: a pixel whose centre lies on the edge between them is one's
        /// alone.
        bool overlaps(const Extent& other) const {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
        void add(const Extent& other) {
            low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
            high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
        }
    };

    /// The upright box around a quad's corners, as the rasteriser gets them, within the clip.
    static Extent extentOf(Vec2 corner, Vec2 across, Vec2 up, const Rect& clip);
    void addQuad(const Texture* texture, const Rect& texels, const Rect& box);

    DrawList list_;
    /// For each batch, the pixels that its quads cover, within their clip.
    std::vector<Extent> batchExtents_;
    /// For each quad in the order drawn, its batch.
    std::vector<int> batchOfQuad_;
    /// Some quad joined a batch before the last, so the quads are not in their batches' order yet.
    bool joinedEarlier_ = false;
    std::vector<DrawList::Quad> sorted_;
    std::vector<int> batchStarts_;
    Brush brush_;
    float pixelScale_ = 1;
    std::uint64_t frame_ = 0;
    /// In whole pixels; the first is the frame.
    std::vector<Rect> clips_;
};

}  // namespace engine
