// Texts in system and TrueType fonts: laid out at once, and drawn glyph by glyph from the glyph atlas.

#include <algorithm>
#include <cstring>
#include <list>
#include <unordered_map>

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/OutlineFont.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

using outlineFont::kLayoutSize;
using outlineFont::Layout;

constexpr float kSmallestSize = 4;
constexpr float kShrinkStep = 0.95f;
/// In pixels; a larger text is painted at a lower resolution.
constexpr float kLongestSide = 4096;
/// More than the texts that the screens show again and again, which the times and counts that change every second
/// then pass through without pushing out.
constexpr std::size_t kMostRemembered = 1536;

/// A glyph of a laid out text, at its origin in the layout's lengths, y downwards.
struct PlacedGlyph {
    PangoGlyph glyph;
    Vec2 origin;
};

struct FontReference {
    void operator()(PangoFont* font) const { g_object_unref(font); }
};

/// Consecutive glyphs in one font.
struct Run {
    std::shared_ptr<PangoFont> font;
    bool inColor;
    std::vector<PlacedGlyph> glyphs;
};

struct Measurement {
    TextBlock::Metrics metrics;
    /// From the layout's lengths to points; less than the style's size asks when the text had to shrink.
    float scale;
    /// Of the first line, in the layout's lengths from its top.
    float baseline = 0;
    std::shared_ptr<const std::vector<Run>> runs;
};

bool isColorFont(PangoFont* font) {
    // Asked for each run of each text, and describing a font is dear. The fonts live as long as their font maps.
    static std::unordered_map<PangoFont*, bool> known;
    if (const auto found = known.find(font); found != known.end()) return found->second;
    PangoFontDescription* description = pango_font_describe(font);
    const char* family = pango_font_description_get_family(description);
    const bool isColor = family && std::strstr(family, "Emoji");
    pango_font_description_free(description);
    return known[static_cast<PangoFont*>(g_object_ref(font))] = isColor;
}

/// What Cairo would paint of the layout, glyph by glyph.
std::shared_ptr<const std::vector<Run>> runsOf(PangoLayout* layout) {
    auto runs = std::make_shared<std::vector<Run>>();
    PangoLayoutIter* iterator = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
        PangoFont* font = run ? run->item->analysis.font : nullptr;
        if (!font) continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(iterator, nullptr, &extents);
        const int baseline = pango_layout_iter_get_baseline(iterator);
        Run& placed = runs->emplace_back(
            Run{std::shared_ptr<PangoFont>(static_cast<PangoFont*>(g_object_ref(font)), FontReference()),
                isColorFont(font),
                {}});
        placed.glyphs.reserve(static_cast<std::size_t>(run->glyphs->num_glyphs));
        int x = extents.x;
        for (int index = 0; index < run->glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = run->glyphs->glyphs[index];
            if (info.glyph != PANGO_GLYPH_EMPTY) {
                placed.glyphs.push_back({info.glyph, Vec2(pango_units_to_double(x + info.geometry.x_offset),
                                                          pango_units_to_double(baseline + info.geometry.y_offset))});
            }
            x += info.geometry.width;
        }
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
    return runs;
}

Layout layOut(std::string_view text, const TextStyle& style, float scale) {
    return outlineFont::layOut(text, style.face, style.wrapWidth / scale, style.align);
}

Measurement measureAt(std::string_view text, const TextStyle& style, float scale) {
    const Layout layout = layOut(text, style, scale);
    PangoRectangle lines;
    PangoRectangle end;
    pango_layout_get_extents(layout.get(), nullptr, &lines);
    pango_layout_index_to_pos(layout.get(), static_cast<int>(std::strlen(pango_layout_get_text(layout.get()))), &end);
    const float unit = scale / PANGO_SCALE;
    const Rect letters{{lines.x * unit, 0}, {lines.width * unit, lines.height * unit}};
    const Size size{style.wrapWidth > 0 ? style.wrapWidth : letters.size.width, letters.size.height};
    return {{size, letters, end.x * unit},
            scale,
            static_cast<float>(pango_units_to_double(pango_layout_get_baseline(layout.get()))),
            runsOf(layout.get())};
}

Measurement measureFitted(std::string_view text, const TextStyle& style) {
    Measurement result = measureAt(text, style, std::max(style.size, 1.0f) / kLayoutSize);
    if (style.wrapWidth <= 0) {
        // A hair less than fits, so that rounding cannot take it over the limit.
        const float factor = shrinkFactor(result.metrics.size, style.limit);
        return factor < 1 ? measureAt(text, style, result.scale * factor * 0.9999f) : result;
    }
    // Wrapped lines break anew at each size.
    while (shrinkFactor(result.metrics.letters.size, style.limit) < 1 && result.scale * kLayoutSize > kSmallestSize) {
        result = measureAt(text, style, result.scale * kShrinkStep);
    }
    return result;
}

/// The measurements of the texts used last, up to a bound, beyond which the least recently used are forgotten.
class Remembered {
public:
    const Measurement* find(const std::string& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->second;
    }

    const Measurement& add(std::string key, Measurement measurement) {
        if (order_.size() >= kMostRemembered) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(std::move(key), std::move(measurement));
        index_.emplace(order_.front().first, order_.begin());
        return order_.front().second;
    }

private:
    /// The most recently used first.
    std::list<std::pair<std::string, Measurement>> order_;
    /// Its keys lie in `order_`.
    std::unordered_map<std::string_view, decltype(order_)::iterator> index_;
};

/// Screens are rebuilt with the same texts again and again, and shaping is the dear part.
Measurement measure(std::string_view text, const TextStyle& style) {
    // The text, then the face and the numbers that shape it, as bytes.
    std::string key(text);
    key.push_back('\0');
    key.append(style.face);
    for (const float number : {style.size, style.wrapWidth, style.limit.width, style.limit.height}) {
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    key.push_back(static_cast<char>(style.align));
    static Remembered remembered;
    if (const Measurement* found = remembered.find(key)) return *found;
    return remembered.add(std::move(key), measureFitted(text, style));
}

class OutlineText final : public TextBlock {
public:
    OutlineText(const TextStyle& style, const Measurement& measurement)
        : TextBlock(measurement.metrics), style_(style), measurement_(measurement) {
        // Room for the outline, the shadow, and strokes that overhang their line.
        const float margin =
            std::ceil(style.outlineWidth + style.shadowOffset.length() + measurement.scale * kLayoutSize / 8);
        const Rect& letters = metrics().letters;
        canvas_ = {letters.origin - Vec2{margin, margin},
                   {letters.size.width + 2 * margin, letters.size.height + 2 * margin}};
    }

    void draw(Renderer& renderer) override {
        if (measurement_.runs->empty() || !Gpu::current() || !renderer.isInView(canvas_)) return;
        const float resolution =
            std::min(renderer.pixelScale(), kLongestSide / std::max(canvas_.size.width, canvas_.size.height));
        glyphAtlas::startFrame(renderer.frame());
        if (resolution != resolution_ || generation_ != glyphAtlas::generation()) {
            resolution_ = resolution;
            generation_ = glyphAtlas::generation();
            place(renderer.frame());
        } else {
            for (const int page : pages_) glyphAtlas::touch(page, renderer.frame());
        }

        // Texels that fall exactly on pixels stay sharp.
        Affine& transform = renderer.brush().transform;
        if (transform.xAxis == Vec2{resolution_, 0} && transform.yAxis == Vec2{0, resolution_}) {
            const Vec2 corner = transform(canvas_.origin);
            transform.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
        }
        const Color tint = renderer.brush().color;
        for (const Quad& quad : quads_) {
            renderer.brush().color = tint * quad.color;
            renderer.draw(*quad.texture, quad.texels, quad.box);
        }
    }

private:
    struct Quad {
        const Texture* texture;
        Rect texels;
        Rect box;
        Color color;
    };

    /// Shadow under outline under letters, as Cairo would paint them over one another, and the emoji on top.
    void place(std::uint64_t frame) {
        quads_.clear();
        pages_.clear();
        std::size_t glyphs = 0;
        for (const Run& run : *measurement_.runs) glyphs += run.glyphs.size();
        quads_.reserve(glyphs * (1 + (style_.outlineWidth > 0)) * (1 + (style_.shadowOffset != Vec2())));
        const float pixels = measurement_.scale * resolution_;
        const float baseline = measurement_.baseline * pixels;
        const float top = (canvas_.top() - metrics().size.height) * resolution_;
        // The first baseline goes on a pixel's edge.
        const Vec2 shift{-canvas_.left() * resolution_, std::round(top + baseline) - baseline};
        const float lineWidth = 2 * style_.outlineWidth * resolution_;
        const bool outlined = style_.outlineWidth > 0;

        const auto add = [&](glyphAtlas::Layer layer, Vec2 offset, Color color) {
            for (const Run& run : *measurement_.runs) {
                if (run.inColor != (layer == glyphAtlas::Layer::Color)) continue;
                for (const PlacedGlyph& glyph : run.glyphs) {
                    const glyphAtlas::Placed found = glyphAtlas::find(
                        {run.font.get(), glyph.glyph, layer, pixels, lineWidth, shift + offset + glyph.origin * pixels},
                        frame);
                    if (!found.texture) continue;
                    const Rect& box = found.box;
                    quads_.push_back(
                        {found.texture,
                         found.texels,
                         {{canvas_.left() + box.left() / resolution_, canvas_.top() - box.top() / resolution_},
                          box.size * (1 / resolution_)},
                         color});
                    if (std::ranges::find(pages_, found.page) == pages_.end()) pages_.push_back(found.page);
                }
            }
        };
        if (style_.shadowOffset != Vec2()) {
            const Vec2 offset{style_.shadowOffset.x * resolution_, -style_.shadowOffset.y * resolution_};
            if (outlined) add(glyphAtlas::Layer::Stroke, offset, style_.shadowColor);
            add(glyphAtlas::Layer::Fill, offset, style_.shadowColor);
        }
        if (outlined) add(glyphAtlas::Layer::Stroke, {}, style_.outlineColor);
        add(glyphAtlas::Layer::Fill, {}, style_.color);
        add(glyphAtlas::Layer::Color, {}, Color());
    }

    TextStyle style_;
    Measurement measurement_;
    /// The painted area, in the label's coordinates.
    Rect canvas_;
    /// Pixels to a point, when the quads were placed.
    float resolution_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Quad> quads_;
    std::vector<int> pages_;
};

}  // namespace

std::unique_ptr<TextBlock> setInOutlineFont(std::string_view text, const TextStyle& style) {
    return std::make_unique<OutlineText>(style, measure(text, style));
}

}  // namespace engine
