#include "engine/text/GlyphAtlas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Gpu.h"

namespace engine::glyphAtlas {
namespace {

/// Emoji are few, and take four times the memory of a glyph's coverage. Coverage pages are twice as wide as high: a
/// screen's texts then mostly share one texture, and so fewer draws, where two square pages split them.
constexpr int pageWidth(bool inColor) {
    return inColor ? 512 : 2048;
}
constexpr int pageHeight(bool inColor) {
    return inColor ? 512 : 1024;
}
/// Past this many pages, the least recently used is evicted at the start of the next frame; a single frame may take
/// up to twice as many, so that a crowded screen still draws whole.
constexpr int kMostPages = 4;
/// Fractions of a pixel that an origin is rounded to.
constexpr int kSteps = 4;
/// Around the ink, for antialiasing and for sampling between texels.
constexpr float kMargin = 2;
/// Between two glyphs on a page.
constexpr int kGap = 1;

struct Key {
    PangoFont* font;
    PangoGlyph glyph;
    Layer layer;
    int scale;
    int lineWidth;
    int offsetX;
    int offsetY;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::uint64_t hash = reinterpret_cast<std::uintptr_t>(key.font) * 0x9E3779B97F4A7C15ULL;
        hash ^= (std::uint64_t{key.glyph} << 32 | static_cast<std::uint32_t>(key.scale)) * 0xC2B2AE3D27D4EB4FULL;
        hash ^= (static_cast<std::uint64_t>(key.lineWidth) << 16 |
                 static_cast<std::uint64_t>(key.offsetX * kSteps + key.offsetY) << 2 |
                 static_cast<std::uint64_t>(key.layer)) *
                0x165667B19E3779F9ULL;
        return static_cast<std::size_t>(hash ^ hash >> 29);
    }
};

struct Kept {
    int page;
    Rect texels;
    /// From the glyph's whole-pixel origin.
    Rect box;
};

struct Shelf {
    int top;
    int height;
    int used;
};

struct Page {
    std::unique_ptr<Texture> texture = std::make_unique<Texture>();
    /// Emoji; the others keep coverage alone.
    bool inColor = false;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
    std::uint64_t lastUsed = 0;
};

struct FontReference {
    void operator()(PangoFont* font) const { g_object_unref(font); }
};

/// The glyphs found last, by their hashes: most texts repeat the glyphs of the last ones.
constexpr std::size_t kRecentSlots = 512;

struct Atlas {
    std::unordered_map<Key, Kept, KeyHash> glyphs;
    struct Recent {
        Key key{};
        Kept kept{};
        std::uint64_t generation = 0;
    };
    std::vector<Recent> recent = std::vector<Recent>(kRecentSlots);
    std::vector<Page> pages;
    /// Fonts are told apart by address, so each one that is kept is held.
    std::unordered_map<PangoFont*, std::unique_ptr<PangoFont, FontReference>> fonts;
    std::uint64_t generation = 1;
    std::uint64_t frame = 0;
    int painted = 0;
};

Atlas& atlas() {
    static Atlas instance;
    return instance;
}

/// Cleared in bands, to spare the memory of a whole blank page.
void clearPage(Page& page) {
    constexpr int kBand = 64;
    const int width = pageWidth(page.inColor);
    const int height = pageHeight(page.inColor);
    const Image blank = Image::blank(width, kBand);
    page.texture->allocate(width, height, page.inColor ? Texture::Texels::Color : Texture::Texels::Coverage);
    for (int top = 0; top < height; top += kBand) page.texture->uploadPart(blank, {0, top});
    page.shelves.clear();
    page.usedHeight = 0;
}

/// The last page takes the place of the evicted one.
void evict(Atlas& state, std::size_t index) {
    const int evicted = static_cast<int>(index);
    const int last = static_cast<int>(state.pages.size()) - 1;
    std::erase_if(state.glyphs, [evicted](const auto& entry) { return entry.second.page == evicted; });
    for (auto& [key, kept] : state.glyphs) {
        if (kept.page == last) kept.page = evicted;
    }
    if (evicted != last) std::swap(state.pages[index], state.pages.back());
    state.pages.pop_back();
    ++state.generation;
}

/// Between frames: the textures' lapse with their context, and pages beyond the most, least recently used first.
/// One page is left free after that, for what the next frame brings.
void startFrameOf(Atlas& state, std::uint64_t frame) {
    if (frame == state.frame) return;
    state.frame = frame;
    const bool lapsed = std::ranges::any_of(state.pages, [](const Page& page) { return !*page.texture; });
    if (lapsed) {
        state.glyphs.clear();
        state.pages.clear();
        ++state.generation;
        return;
    }
    if (std::ssize(state.pages) <= kMostPages) return;
    while (std::ssize(state.pages) >= kMostPages) {
        const auto oldest = std::ranges::min_element(state.pages, {}, &Page::lastUsed);
        evict(state, static_cast<std::size_t>(oldest - state.pages.begin()));
    }
}

/// A place of that size, as texels on a page; none when even a fresh page cannot hold it.
std::optional<std::pair<int, Vec2>> allot(Atlas& state, int width, int height, bool inColor) {
    const int pageWide = pageWidth(inColor);
    const int pageHigh = pageHeight(inColor);
    if (width + kGap > pageWide || height + kGap > pageHigh) return std::nullopt;
    const int roomWidth = width + kGap;
    const int roomHeight = height + kGap;
    for (std::size_t index = 0; index < state.pages.size(); ++index) {
        Page& page = state.pages[index];
        if (page.inColor != inColor) continue;
        for (Shelf& shelf : page.shelves) {
            if (shelf.height >= roomHeight && shelf.height <= roomHeight + roomHeight / 3 + 2 &&
                shelf.used + roomWidth <= pageWide) {
                const Vec2 place{shelf.used, shelf.top};
                shelf.used += roomWidth;
                return std::pair{static_cast<int>(index), place};
            }
        }
        if (page.usedHeight + roomHeight <= pageHigh) {
            page.shelves.push_back({page.usedHeight, roomHeight, roomWidth});
            page.usedHeight += roomHeight;
            return std::pair{static_cast<int>(index), Vec2{0, page.shelves.back().top}};
        }
        // A full page still has room at the ends of its shelves: the lowest shelf that holds the glyph takes it,
        // rather than a new page.
        Shelf* lowest = nullptr;
        for (Shelf& shelf : page.shelves) {
            if (shelf.height >= roomHeight && shelf.used + roomWidth <= pageWide &&
                (!lowest || shelf.height < lowest->height)) {
                lowest = &shelf;
            }
        }
        if (lowest) {
            const Vec2 place{lowest->used, lowest->top};
            lowest->used += roomWidth;
            return std::pair{static_cast<int>(index), place};
        }
    }
    if (std::ssize(state.pages) >= 2 * kMostPages || !Gpu::current()) return std::nullopt;
    state.pages.emplace_back();
    state.pages.back().inColor = inColor;
    clearPage(state.pages.back());
    state.pages.back().lastUsed = state.frame;
    return allot(state, width, height, inColor);
}

/// Cairo keeps a pixel as one native 0xAARRGGBB, and an alpha mask as one byte.
Image toImage(cairo_surface_t* surface, Layer layer) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image = Image::blank(width, height);
    std::uint8_t* pixel = image.bytes.data();
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, pixel += 4) {
            if (layer == Layer::Color) {
                std::uint32_t argb = 0;
                std::memcpy(&argb, row + 4 * x, sizeof argb);
                pixel[0] = argb >> 16 & 0xFF;
                pixel[1] = argb >> 8 & 0xFF;
                pixel[2] = argb & 0xFF;
                pixel[3] = argb >> 24;
            } else {
                std::memset(pixel, row[x], 4);
            }
        }
    }
    return image;
}

/// Paints the glyph with its origin at `origin` pixels from the image's top left.
Image paint(const Request& request, int width, int height, Vec2 origin) {
    const bool inColor = request.layer == Layer::Color;
    cairo_surface_t* surface =
        cairo_image_surface_create(inColor ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, origin.x, origin.y);
    cairo_scale(cairo, request.scale, request.scale);

    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_glyph_string_set_size(glyphs, 1);
    std::memset(glyphs->glyphs, 0, sizeof *glyphs->glyphs);
    glyphs->glyphs[0].glyph = request.glyph;
    glyphs->glyphs[0].attr.is_cluster_start = 1;
    cairo_move_to(cairo, 0, 0);
    if (inColor) {
        pango_cairo_show_glyph_string(cairo, request.font, glyphs);
    } else {
        pango_cairo_glyph_string_path(cairo, request.font, glyphs);
        if (request.layer == Layer::Fill) {
            cairo_fill(cairo);
        } else {
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cairo, request.lineWidth / request.scale);
            cairo_stroke(cairo);
        }
    }
    pango_glyph_string_free(glyphs);
    cairo_destroy(cairo);
    Image image = toImage(surface, request.layer);
    cairo_surface_destroy(surface);
    return image;
}

/// Rounded, and as fast as a conversion: positions lie well within the bias.
int quantised(float value, float steps) {
    constexpr int kBias = 1 << 16;
    return static_cast<int>(value * steps + (kBias + 0.5f)) - kBias;
}

/// Finds the place of a glyph whose origin is within a pixel of the top left, `offset` in steps, or paints it there.
std::optional<Kept> keep(Atlas& state, const Request& request, const Key& key) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(request.font, request.glyph, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return Kept{-1, {}, {}};
    const float unit = request.scale / PANGO_SCALE;
    const float margin = kMargin + (request.layer == Layer::Stroke ? request.lineWidth / 2 : 0);
    const int left = static_cast<int>(std::floor(ink.x * unit - margin));
    const int top = static_cast<int>(std::floor(ink.y * unit - margin));
    const int right = static_cast<int>(std::ceil((ink.x + ink.width) * unit + margin)) + 1;
    const int bottom = static_cast<int>(std::ceil((ink.y + ink.height) * unit + margin)) + 1;
    const auto place = allot(state, right - left, bottom - top, request.layer == Layer::Color);
    if (!place) return std::nullopt;

    const Vec2 offset{static_cast<float>(key.offsetX) / kSteps, static_cast<float>(key.offsetY) / kSteps};
    const Image image = paint(request, right - left, bottom - top, offset - Vec2(left, top));
    state.pages[place->first].texture->uploadPart(image, place->second);
    ++state.painted;
    if (!state.fonts.contains(request.font)) {
        state.fonts.emplace(request.font, static_cast<PangoFont*>(g_object_ref(request.font)));
    }
    const Size size(image.width, image.height);
    return Kept{place->first, {place->second, size}, {{left, top}, size}};
}

}  // namespace

void startFrame(std::uint64_t frame) {
    startFrameOf(atlas(), frame);
}

Placed find(const Request& request, std::uint64_t frame) {
    Atlas& state = atlas();
    startFrameOf(state, frame);
    const int stepsX = quantised(request.origin.x, kSteps);
    const int stepsY = quantised(request.origin.y, kSteps);
    const int wholeX = stepsX >= 0 ? stepsX / kSteps : -((kSteps - 1 - stepsX) / kSteps);
    const int wholeY = stepsY >= 0 ? stepsY / kSteps : -((kSteps - 1 - stepsY) / kSteps);
    const Key key{request.font,
                  request.glyph,
                  request.layer,
                  quantised(request.scale, 4096),
                  request.layer == Layer::Stroke ? quantised(request.lineWidth, 16) : 0,
                  stepsX - wholeX * kSteps,
                  stepsY - wholeY * kSteps};
    Atlas::Recent& recent = state.recent[KeyHash()(key) % kRecentSlots];
    if (recent.generation != state.generation || !(recent.key == key)) {
        auto found = state.glyphs.find(key);
        if (found == state.glyphs.end()) {
            const auto kept = keep(state, request, key);
            if (!kept) return {};
            found = state.glyphs.emplace(key, *kept).first;
        }
        recent = {key, found->second, state.generation};
    }
    const Kept& kept = recent.kept;
    if (kept.page < 0) return {};
    state.pages[kept.page].lastUsed = state.frame;
    return {state.pages[kept.page].texture.get(), kept.texels,
            Rect{kept.box.origin + Vec2(wholeX, wholeY), kept.box.size}, kept.page};
}

std::uint64_t generation() {
    return atlas().generation;
}

void touch(int page, std::uint64_t frame) {
    Atlas& state = atlas();
    startFrameOf(state, frame);
    if (page >= 0 && page < std::ssize(state.pages)) state.pages[page].lastUsed = frame;
}

Counts counts() {
    const Atlas& state = atlas();
    return {static_cast<int>(state.pages.size()), static_cast<int>(state.glyphs.size()), state.painted};
}

}  // namespace engine::glyphAtlas
