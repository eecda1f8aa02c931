#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

// As Pango declares it, so that this header needs none of Pango's.
extern "C" {
typedef struct _PangoFont PangoFont;  // NOLINT
}

/// Glyphs rasterised once and kept in a few textures, from which texts are drawn as a quad a glyph. Main thread only.
namespace engine::glyphAtlas {

/// What of a glyph is painted: its inside, the band of an outline around its edge, or its own colours (emoji).
enum class Layer : std::uint8_t { Fill, Stroke, Color };

/// A glyph painted at one scale, with its origin at `origin` pixels (y downwards): it is kept for each quarter of a
/// pixel at which an origin may fall. `scale` is pixels to a layout unit; `lineWidth` is in pixels, for strokes.
struct Request {
    PangoFont* font;
    std::uint32_t glyph;
    Layer layer;
    float scale;
    float lineWidth;
    Vec2 origin;
};

/// Where a painted glyph is. `box` is in pixels from the origin, y downwards; empty for a glyph with no ink.
struct Placed {
    const Texture* texture = nullptr;
    Rect texels;
    Rect box;
    int page = -1;
};

/// Before anything of a frame is found: evicts what must go, so that nothing found in that frame changes within it.
void startFrame(std::uint64_t frame);
/// Paints the glyph unless it is kept. `frame` counts the renderer's frames: pages are evicted only between frames.
Placed find(const Request& request, std::uint64_t frame);
/// Changes whenever a page is evicted or the textures lapse, so that what was found before must be found again.
std::uint64_t generation();
/// Marks a page used in this frame, which keeps it from eviction for longer.
void touch(int page, std::uint64_t frame);

/// Pages made, and glyphs kept: for tests and figures.
struct Counts {
    int pages = 0;
    int glyphs = 0;
    int painted = 0;
};
Counts counts();

}  // namespace engine::glyphAtlas
