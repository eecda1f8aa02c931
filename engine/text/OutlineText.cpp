// Texts in system and TrueType fonts: laid out at once, and drawn glyph by glyph from the glyph atlas.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <typeinfo>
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

/// Consecutive glyphs in one font: `count` of the text's glyphs from `first`.
struct Run {
    /// Held by `fontOf` for good.
    PangoFont* font;
    bool inColor;
    std::uint32_t first;
    std::uint32_t count;
};

/// What Cairo would paint of a layout, glyph by glyph.
struct Glyphs {
    std::vector<Run> runs;
    std::vector<PlacedGlyph> placed;
};

struct Measurement {
    TextBlock::Metrics metrics;
    /// From the layout's lengths to points; less than the style's size asks when the text had to shrink.
    float scale;
    /// Of the first line, in the layout's lengths from its top.
    float baseline = 0;
    std::shared_ptr<const Glyphs> glyphs;
};

struct FontFacts {
    PangoFont* font;
    bool inColor;
};

/// Asked for each run of each text, and describing a font is dear. Each font seen is held from then on, as it would
/// live as long as its font map anyway, so that runs need not hold it.
FontFacts fontOf(PangoFont* font) {
    static std::unordered_map<PangoFont*, bool> known;
    // Most runs are in the font of the one before.
    static FontFacts last{};
    if (font == last.font) return last;
    if (const auto found = known.find(font); found != known.end()) return last = {font, found->second};
    PangoFontDescription* description = pango_font_describe(font);
    const char* family = pango_font_description_get_family(description);
    const bool isColor = family && std::strstr(family, "Emoji");
    pango_font_description_free(description);
    known.emplace(static_cast<PangoFont*>(g_object_ref(font)), isColor);
    return last = {font, isColor};
}

/// As `pango_units_to_double`, without a call for each glyph.
constexpr double inUnits(int length) {
    return static_cast<double>(length) / PANGO_SCALE;
}

/// The glyphs of a layout, where its first baseline lies and where its last line ends, in the layout's lengths. Each
/// run starts where the one before it in its line ended, as Pango places them.
struct Walk {
    std::shared_ptr<const Glyphs> glyphs;
    int baseline = 0;
    int end = 0;
};

/// Adds the run's glyphs, from `x` on its line's baseline, and moves `x` past them.
void take(Glyphs& glyphs, const PangoLayoutRun& run, int& x, int baseline) {
    PangoFont* font = run.item->analysis.font;
    if (!font) {
        x += pango_glyph_string_get_width(run.glyphs);
        return;
    }
    const FontFacts facts = fontOf(font);
    Run& placed =
        glyphs.runs.emplace_back(Run{facts.font, facts.inColor, static_cast<std::uint32_t>(glyphs.placed.size()), 0});
    for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[index];
        if (info.glyph != PANGO_GLYPH_EMPTY) {
            glyphs.placed.push_back(
                {info.glyph, Vec2(inUnits(x + info.geometry.x_offset), inUnits(baseline + info.geometry.y_offset))});
        }
        x += info.geometry.width;
    }
    placed.count = static_cast<std::uint32_t>(glyphs.placed.size()) - placed.first;
}

/// Into `into` when given, which nothing else may hold. `left` is where the layout's extents start: for a single line,
/// where the line does.
Walk walk(PangoLayout* layout, int left, std::shared_ptr<Glyphs> into) {
    std::shared_ptr<Glyphs> glyphs = into ? std::move(into) : std::make_shared<Glyphs>();
    glyphs->runs.clear();
    glyphs->placed.clear();
    // Seldom more glyphs than characters, and so seldom more than one allocation. Memory taken again is let go when it
    // is far more than that, or each remembered text would come to hold as much as the longest that it pushed out.
    const auto characters = static_cast<std::size_t>(pango_layout_get_character_count(layout));
    if (glyphs->placed.capacity() > 2 * characters + 32) std::vector<PlacedGlyph>().swap(glyphs->placed);
    glyphs->placed.reserve(characters);
    Walk result;
    const int length = static_cast<int>(std::strlen(pango_layout_get_text(layout)));

    // Most texts are a line, whose runs are read straight from it.
    if (pango_layout_get_line_count(layout) == 1) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        result.baseline = -extents.y;
        int x = left;
        int endOffset = 0;
        for (const GSList* link = line->runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoLayoutRun*>(link->data);
            if (link != line->runs) x += endOffset + run.start_x_offset;
            endOffset = run.end_x_offset;
            take(*glyphs, run, x, result.baseline);
        }
        int along = 0;
        pango_layout_line_index_to_x(line, length, 0, &along);
        result.end = left + along;
        result.glyphs = std::move(glyphs);
        return result;
    }

    PangoLayoutIter* iterator = pango_layout_get_iter(layout);
    result.baseline = pango_layout_iter_get_baseline(iterator);
    bool lineStarts = true;
    int x = 0;
    int endOffset = 0;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
        if (lineStarts) {
            PangoRectangle line;
            pango_layout_iter_get_line_extents(iterator, nullptr, &line);
            x = line.x;
            if (pango_layout_iter_at_last_line(iterator)) {
                int along = 0;
                pango_layout_line_index_to_x(pango_layout_iter_get_line_readonly(iterator), length, 0, &along);
                result.end = line.x + along;
            }
        } else if (run) {
            x += endOffset + run->start_x_offset;
        }
        // Each line ends in a run of nothing.
        lineStarts = !run;
        if (!run) continue;
        endOffset = run->end_x_offset;
        take(*glyphs, *run, x, pango_layout_iter_get_baseline(iterator));
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
    result.glyphs = std::move(glyphs);
    return result;
}

Layout layOut(std::string_view text, const TextStyle& style, float scale) {
    return outlineFont::layOut(text, style.face, style.wrapWidth / scale, style.align);
}

Measurement measureAt(std::string_view text, const TextStyle& style, float scale,
                      std::shared_ptr<Glyphs> into = nullptr) {
    const Layout layout = layOut(text, style, scale);
    PangoRectangle lines;
    pango_layout_get_extents(layout.get(), nullptr, &lines);
    Walk walked = walk(layout.get(), lines.x, std::move(into));
    const float unit = scale / PANGO_SCALE;
    const Rect letters{{lines.x * unit, 0}, {lines.width * unit, lines.height * unit}};
    const Size size{style.wrapWidth > 0 ? style.wrapWidth : letters.size.width, letters.size.height};
    return {{size, letters, walked.end * unit},
            scale,
            static_cast<float>(inUnits(walked.baseline)),
            std::move(walked.glyphs)};
}

Measurement measureFitted(std::string_view text, const TextStyle& style, std::shared_ptr<Glyphs> spare) {
    Measurement result = measureAt(text, style, std::max(style.size, 1.0f) / kLayoutSize, std::move(spare));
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

/// What a text is measured by: the text, its face and the numbers that shape it.
struct Key {
    std::string_view text;
    std::string_view face;
    std::array<float, 4> numbers;
    Align align;

    static Key of(std::string_view text, const TextStyle& style) {
        return {text, style.face, {style.size, style.wrapWidth, style.limit.width, style.limit.height}, style.align};
    }
    std::uint64_t hash() const {
        std::uint64_t hash = std::hash<std::string_view>()(text);
        const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL; };
        mix(std::hash<std::string_view>()(face));
        for (const float number : numbers) mix(std::bit_cast<std::uint32_t>(number));
        mix(static_cast<std::uint64_t>(align));
        return hash ^ hash >> 31;
    }
};

/// The measurements of the texts used last, up to a bound, beyond which the least recently used is forgotten. The
/// entries are a fixed number, found through an open table that holds their hashes: a text is compared with one entry
/// in all likelihood, and one is remembered without allocating once the entry that it takes has held as long a text.
class Remembered {
public:
    const Measurement* find(const Key& key, std::uint64_t hash) {
        for (std::size_t place = hash & kMask; table_[place].entry != kNone; place = (place + 1) & kMask) {
            const Slot slot = table_[place];
            if (slot.hash != static_cast<std::uint32_t>(hash)) continue;
            Entry& entry = entries_[slot.entry];
            if (entry.is(key)) {
                unlink(slot.entry);
                linkNewest(slot.entry);
                return &entry.measurement;
            }
        }
        return nullptr;
    }

    /// Once every entry is taken, the glyphs of the one that the next text will take, unless a block holds them: so
    /// that a text is set in the memory of the one that it pushes out, rather than in blocks freed long ago.
    std::shared_ptr<Glyphs> spare() {
        if (entries_.size() < kMostRemembered) return nullptr;
        std::shared_ptr<const Glyphs>& glyphs = entries_[oldest_].measurement.glyphs;
        if (glyphs.use_count() != 1) return nullptr;
        return std::const_pointer_cast<Glyphs>(std::move(glyphs));
    }

    /// Takes the place of the least recently used text once every entry is taken.
    const Measurement& add(const Key& key, std::uint64_t hash, Measurement measurement) {
        int index = static_cast<int>(entries_.size());
        if (entries_.size() < kMostRemembered) {
            entries_.emplace_back();
        } else {
            index = oldest_;
            forget(index);
        }
        Entry& entry = entries_[index];
        // As with its glyphs, an entry lets go of far more memory than its new text needs, or each would come to hold
        // as long a text as it ever had.
        if (entry.text.capacity() > 2 * key.text.size() + 32) std::string().swap(entry.text);
        entry.text.assign(key.text);
        entry.face.assign(key.face);
        entry.numbers = key.numbers;
        entry.align = key.align;
        entry.hash = static_cast<std::uint32_t>(hash);
        entry.measurement = std::move(measurement);
        linkNewest(index);
        std::size_t place = hash & kMask;
        while (table_[place].entry != kNone) place = (place + 1) & kMask;
        table_[place] = {index, static_cast<std::uint32_t>(hash)};
        return entry.measurement;
    }

private:
    /// More than twice the entries, so that few probes are made.
    static constexpr std::size_t kSlots = 4096;
    static_assert(kSlots > 2 * kMostRemembered && (kSlots & (kSlots - 1)) == 0);
    static constexpr std::size_t kMask = kSlots - 1;
    static constexpr int kNone = -1;

    /// An entry and the low bits of its hash, from which its place in the table follows.
    struct Slot {
        int entry = kNone;
        std::uint32_t hash = 0;
    };

    struct Entry {
        std::string text;
        std::string face;
        std::array<float, 4> numbers{};
        Align align = Align::Left;
        std::uint32_t hash = 0;
        Measurement measurement{};
        int newer = kNone;
        int older = kNone;

        bool is(const Key& key) const {
            return text == key.text && face == key.face && numbers == key.numbers && align == key.align;
        }
    };

    void unlink(int index) {
        Entry& entry = entries_[index];
        (entry.newer == kNone ? newest_ : entries_[entry.newer].older) = entry.older;
        (entry.older == kNone ? oldest_ : entries_[entry.older].newer) = entry.newer;
    }

    void linkNewest(int index) {
        Entry& entry = entries_[index];
        entry.newer = kNone;
        entry.older = newest_;
        (newest_ == kNone ? oldest_ : entries_[newest_].newer) = index;
        newest_ = index;
    }

    /// Takes the entry out of the list and the table. The slots after it in its cluster move back into the gap unless
    /// that would put them before their own place, so that every entry stays reachable from its place.
    void forget(int index) {
        unlink(index);
        std::size_t gap = entries_[index].hash & kMask;
        while (table_[gap].entry != index) gap = (gap + 1) & kMask;
        for (std::size_t next = (gap + 1) & kMask; table_[next].entry != kNone; next = (next + 1) & kMask) {
            const std::size_t home = table_[next].hash & kMask;
            // Whether `home` lies cyclically in (gap, next]: then the slot may not move to the gap.
            const bool stays = gap < next ? gap < home && home <= next : gap < home || home <= next;
            if (!stays) {
                table_[gap] = table_[next];
                gap = next;
            }
        }
        table_[gap] = {};
    }

    std::vector<Entry> entries_ = [] {
        std::vector<Entry> entries;
        entries.reserve(kMostRemembered);
        return entries;
    }();
    std::vector<Slot> table_ = std::vector<Slot>(kSlots);
    int newest_ = kNone;
    int oldest_ = kNone;
};

/// Screens are rebuilt with the same texts again and again, and shaping is the dear part.
Measurement measure(std::string_view text, const TextStyle& style) {
    const Key key = Key::of(text, style);
    const std::uint64_t hash = key.hash();
    static Remembered remembered;
    if (const Measurement* found = remembered.find(key, hash)) return *found;
    return remembered.add(key, hash, measureFitted(text, style, remembered.spare()));
}

class OutlineText final : public TextBlock {
public:
    OutlineText(const TextStyle& style, Measurement measurement) : TextBlock(measurement.metrics) {
        reset(style, std::move(measurement));
    }

    /// Takes another text, keeping the memory of this one's quads.
    void reset(const TextStyle& style, Measurement measurement) {
        setMetrics(measurement.metrics);
        style_ = style;
        measurement_ = std::move(measurement);
        // Room for the outline, the shadow, and strokes that overhang their line.
        const float margin =
            std::ceil(style.outlineWidth + style.shadowOffset.length() + measurement_.scale * kLayoutSize / 8);
        const Rect& letters = metrics().letters;
        canvas_ = {letters.origin - Vec2{margin, margin},
                   {letters.size.width + 2 * margin, letters.size.height + 2 * margin}};
        resolution_ = 0;
        quads_.clear();
        pages_.clear();
    }

    void draw(Renderer& renderer) override {
        if (measurement_.glyphs->runs.empty() || !Gpu::current() || !renderer.isInView(canvas_)) return;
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
        // The quads of a layer share its colour.
        Color color = quads_.empty() ? Color() : quads_.front().color;
        renderer.brush().color = tint * color;
        for (const Quad& quad : quads_) {
            if (quad.color != color) renderer.brush().color = tint * (color = quad.color);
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
        const Glyphs& glyphs = *measurement_.glyphs;
        quads_.reserve(glyphs.placed.size() * (1 + (style_.outlineWidth > 0)) * (1 + (style_.shadowOffset != Vec2())));
        const float pixels = measurement_.scale * resolution_;
        const float baseline = measurement_.baseline * pixels;
        const float top = (canvas_.top() - metrics().size.height) * resolution_;
        // The first baseline goes on a pixel's edge.
        const Vec2 shift{-canvas_.left() * resolution_, std::round(top + baseline) - baseline};
        const float lineWidth = 2 * style_.outlineWidth * resolution_;
        const bool outlined = style_.outlineWidth > 0;

        const auto add = [&](glyphAtlas::Layer layer, Vec2 offset, Color color) {
            for (const Run& run : glyphs.runs) {
                if (run.inColor != (layer == glyphAtlas::Layer::Color)) continue;
                for (const PlacedGlyph& glyph : std::span(glyphs.placed).subspan(run.first, run.count)) {
                    const glyphAtlas::Placed found = glyphAtlas::find(
                        {run.font, glyph.glyph, layer, pixels, lineWidth, shift + offset + glyph.origin * pixels},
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

std::unique_ptr<TextBlock> setInOutlineFont(std::string_view text, const TextStyle& style,
                                            std::unique_ptr<TextBlock> spent) {
    Measurement measurement = measure(text, style);
    if (TextBlock* block = spent.get(); block && typeid(*block) == typeid(OutlineText)) {
        static_cast<OutlineText*>(block)->reset(style, std::move(measurement));
        return spent;
    }
    return std::make_unique<OutlineText>(style, std::move(measurement));
}

}  // namespace engine
