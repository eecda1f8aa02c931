// Texts in system and TrueType fonts: measured at once, painted by Cairo when first drawn.

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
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
constexpr std::size_t kMostRemembered = 4096;

struct Measurement {
    TextBlock::Metrics metrics;
    /// From the layout's lengths to points; less than the style's size asks when the text had to shrink.
    float scale;
};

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
    return {{size, letters, end.x * unit}, scale};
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

/// Screens are rebuilt with the same texts again and again, and shaping is the dear part.
Measurement measure(std::string_view text, const TextStyle& style) {
    using Key = std::tuple<std::string, std::string, float, float, float, float, Align>;
    static std::map<Key, Measurement> remembered;
    Key key{text, style.face, style.size, style.wrapWidth, style.limit.width, style.limit.height, style.align};
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    if (remembered.size() >= kMostRemembered) remembered.clear();
    return remembered[std::move(key)] = measureFitted(text, style);
}

bool isColorFont(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    const char* family = pango_font_description_get_family(description);
    const bool isColor = family && std::strstr(family, "Emoji");
    pango_font_description_free(description);
    return isColor;
}

enum class Glyphs { Outlines, Emoji };

/// Adds the letters to the path, which unlike showing them keeps fractions of a pixel; or shows the emoji.
void trace(cairo_t* cairo, PangoLayout* layout, Glyphs wanted) {
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        PangoFont* font = run ? run->item->analysis.font : nullptr;
        if (!font || isColorFont(font) != (wanted == Glyphs::Emoji)) continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(runs, nullptr, &extents);
        cairo_move_to(cairo, pango_units_to_double(extents.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(runs)));
        (wanted == Glyphs::Emoji ? pango_cairo_show_glyph_string : pango_cairo_glyph_string_path)(cairo, font,
                                                                                                  run->glyphs);
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void paintLetters(cairo_t* cairo, PangoLayout* layout, Color fill, Color outline) {
    trace(cairo, layout, Glyphs::Outlines);
    if (cairo_get_line_width(cairo) > 0) {
        setColor(cairo, outline);
        cairo_stroke_preserve(cairo);
    }
    setColor(cairo, fill);
    cairo_fill(cairo);
}

/// Cairo keeps a pixel as one native 0xAARRGGBB.
void reorderToRgba(Image& image) {
    for (std::uint8_t *pixel = image.bytes.data(), *end = pixel + image.bytes.size(); pixel != end; pixel += 4) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, pixel, sizeof argb);
        pixel[0] = argb >> 16 & 0xFF;
        pixel[1] = argb >> 8 & 0xFF;
        pixel[2] = argb & 0xFF;
        pixel[3] = argb >> 24;
    }
}

class OutlineText final : public TextBlock {
public:
    OutlineText(std::string_view text, const TextStyle& style, const Measurement& measurement)
        : TextBlock(measurement.metrics), text_(text), style_(style), scale_(measurement.scale) {
        // Room for the outline, the shadow, and strokes that overhang their line.
        const float margin = std::ceil(style.outlineWidth + style.shadowOffset.length() + scale_ * kLayoutSize / 8);
        const Rect& letters = metrics().letters;
        canvas_ = {letters.origin - Vec2{margin, margin},
                   {letters.size.width + 2 * margin, letters.size.height + 2 * margin}};
    }

    void draw(Renderer& renderer) override {
        if (text_.empty() || !Gpu::current() || !renderer.isInView(canvas_)) return;
        const float resolution =
            std::min(renderer.pixelScale(), kLongestSide / std::max(canvas_.size.width, canvas_.size.height));
        if (!texture_ || resolution != resolution_) {
            resolution_ = resolution;
            texture_.upload(paint());
        }

        const Size size = texture_.size() * (1 / resolution_);
        const Rect box{{canvas_.left(), canvas_.top() - size.height}, size};
        // Texels that fall exactly on pixels stay sharp.
        Affine& transform = renderer.brush().transform;
        if (transform.xAxis == Vec2{resolution_, 0} && transform.yAxis == Vec2{0, resolution_}) {
            const Vec2 corner = transform(box.origin);
            transform.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
        }
        renderer.draw(texture_, {{}, texture_.size()}, box);
    }

private:
    Image paint() const {
        const auto pixels = [this](float points) {
            return std::max(static_cast<int>(std::ceil(points * resolution_)), 1);
        };
        Image image = Image::blank(pixels(canvas_.size.width), pixels(canvas_.size.height));
        cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bytes.data(), CAIRO_FORMAT_ARGB32,
                                                                       image.width, image.height, image.width * 4);
        cairo_t* cairo = cairo_create(surface);
        paintOn(cairo, layOut(text_, style_, scale_).get());
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        reorderToRgba(image);
        return image;
    }

    void paintOn(cairo_t* cairo, PangoLayout* layout) const {
        // The first baseline goes on a pixel's edge.
        const double baseline = pango_units_to_double(pango_layout_get_baseline(layout)) * scale_ * resolution_;
        const double top = (canvas_.top() - metrics().size.height) * resolution_;
        cairo_translate(cairo, -canvas_.left() * resolution_, std::round(top + baseline) - baseline);
        cairo_scale(cairo, scale_ * resolution_, scale_ * resolution_);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo, 2 * style_.outlineWidth / scale_);

        if (style_.shadowOffset != Vec2()) {
            cairo_save(cairo);
            cairo_translate(cairo, style_.shadowOffset.x / scale_, -style_.shadowOffset.y / scale_);
            paintLetters(cairo, layout, style_.shadowColor, style_.shadowColor);
            cairo_restore(cairo);
        }
        paintLetters(cairo, layout, style_.color, style_.outlineColor);
        trace(cairo, layout, Glyphs::Emoji);
    }

    std::string text_;
    TextStyle style_;
    float scale_;
    /// The painted area, in the label's coordinates.
    Rect canvas_;
    /// Texels to a point.
    float resolution_ = 0;
    Texture texture_;
};

}  // namespace

std::unique_ptr<TextBlock> setInOutlineFont(std::string_view text, const TextStyle& style) {
    return std::make_unique<OutlineText>(text, style, measure(text, style));
}

}  // namespace engine
