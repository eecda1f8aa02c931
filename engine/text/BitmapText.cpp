// Texts in bitmap fonts: a quad a character, straight from the font's picture.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pictures.h"
#include "engine/storage/Files.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

// A font as read from its text description. Measures are in texels of the page and are scaled only
// when a text is set.
struct BitmapFont {
    struct Glyph {
        Rect texels;
        /// From the pen, at the top of the line, to the glyph's top left; y downwards.
        Vec2 offset;
        float advance;
    };

    // The divisor for the size a style asks for; readFont lets no font through with a zero here.
    float size = 0;
    float lineHeight = 0;
    std::shared_ptr<const Picture> page;
    std::map<char32_t, Glyph> glyphs;
};

/// The value of `key=value` or `key="value"` in a line of a font file; empty when there is none.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space keeps "x" from matching inside "max=". In "char id=65 x=10" the key "id"
    // is found at 4, and the value starts at 4 + 2 + 2 = 8.
    const std::size_t start = line.find(fmt::format(" {}=", key));
    if (start == line.npos) return {};
    const std::string_view rest = line.substr(start + key.size() + 2);
    // A quoted value may hold spaces; an unquoted one also stops at a carriage return, so files
    // with Windows line ends work.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find_first_of(" \r"));
}

// Takes in one line by its leading word and skips lines of other kinds. A repeated character id
// replaces the earlier glyph.
void readLine(BitmapFont& font, std::string_view line, std::string_view folder) {
    const auto number = [line](std::string_view key) { return static_cast<float>(Json(field(line, key)).asInt()); };
    // The sign is dropped, since the size serves as a divisor and a negative one would mirror the
    // text.
    if (line.starts_with("info ")) font.size = std::abs(number("size"));
    if (line.starts_with("common ")) font.lineHeight = number("lineHeight");
    if (line.starts_with("page ")) font.page = pictures::find(fmt::format("{}{}", folder, field(line, "file")));
    if (line.starts_with("char ")) {
        font.glyphs[Json(field(line, "id")).asInt()] = {
            {{number("x"), number("y")}, {number("width"), number("height")}},
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
}

// A missing file reads as empty text and so fails the same final check as an incomplete one.
std::optional<BitmapFont> readFont(std::string_view name) {
    const std::string description = files::read(name).value_or("");
    BitmapFont font;
    for (std::string_view rest = description; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Pictures are looked up beside the description: "fonts/a.fnt" gives "fonts/", and a name
        // without a slash gives an empty folder.
        readLine(font, line, name.substr(0, name.rfind('/') + 1));
        // The last line may lack a newline, so the step is capped at what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    if (font.size == 0) font.size = font.lineHeight;
    if (!font.page || font.glyphs.empty() || font.lineHeight <= 0) return std::nullopt;
    return font;
}

const BitmapFont* findFont(std::string_view name) {
    // Entries are never removed and a map does not move them, so the returned pointers, and the
    // glyph pointers in Line, stay valid. A failure is not stored, so the next call tries the file
    // again.
    static std::map<std::string, BitmapFont, std::less<>> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return &found->second;
    if (auto font = readFont(name)) return &fonts.emplace(name, std::move(*font)).first->second;
    reportMissing("font", name);
    return nullptr;
}

struct Line {
    std::vector<const BitmapFont::Glyph*> glyphs;
    float width = 0;
};

/// Characters that the font lacks are left out.
std::vector<Line> breakIntoLines(std::string_view text, const BitmapFont& font) {
    // There is at least one line, even for an empty text, which the calls of back() rely on. A
    // newline at the end adds an empty line that still takes up height.
    std::vector<Line> lines(1);
    for (const char32_t character : utf8::decode(text)) {
        if (character == '\n') {
            lines.emplace_back();
        } else if (const auto found = font.glyphs.find(character); found != font.glyphs.end()) {
            lines.back().glyphs.push_back(&found->second);
            lines.back().width += found->second.advance;
        }
    }
    return lines;
}

class BitmapText final : public TextBlock {
public:
    BitmapText(const Metrics& metrics, Color color) : TextBlock(metrics), color_(color) {}

    void addGlyph(Picture picture, const Rect& box) { glyphs_.emplace_back(std::move(picture), box); }

    void draw(Renderer& renderer) override {
        // Multiplied rather than replaced, so the colour already on the brush still counts.
        renderer.brush().color = renderer.brush().color * color_;
        for (const auto& [picture, box] : glyphs_) picture.draw(renderer, box);
    }

private:
    Color color_;
    std::vector<std::pair<Picture, Rect>> glyphs_;
};

}  // namespace

// Measures the lines at the font's own size, settles one scale for all of them, then places a box
// for each glyph. Lines break only at newlines; wrapWidth sets the width in which they are
// aligned.
std::unique_ptr<TextBlock> setInBitmapFont(std::string_view text, const TextStyle& style) {
    const BitmapFont* font = findFont(style.face);
    if (!font) return nullptr;
    const std::vector<Line> lines = breakIntoLines(text, *font);
    Size natural{0, font->lineHeight * lines.size()};
    for (const Line& line : lines) natural.width = std::max(natural.width, line.width);

    float scale = style.size / font->size;
    // The limit applies to the size after scaling, so the shrink factor comes second and
    // multiplies the first scale.
    scale *= shrinkFactor(natural * scale, style.limit);
    const Size letters = natural * scale;
    const Size size{style.wrapWidth > 0 ? style.wrapWidth : letters.width, letters.height};
    // The part of the free width that goes to the left: a line of 120 in a width of 200 with a
    // share of 0.5 starts at 40. A line wider than the block gets a negative indent.
    const auto indent = [&](float width) { return (size.width - width) * leftShare(style.align); };

    const float lastWidth = lines.back().width * scale;
    const TextBlock::Metrics metrics{size, {{indent(letters.width), 0}, letters}, indent(lastWidth) + lastWidth};

    auto block = std::make_unique<BitmapText>(metrics, style.color);
    // Here y points up, so the pen starts at the top of the block and moves down by a line height
    // each time.
    Vec2 pen{0, size.height};
    for (const Line& line : lines) {
        pen.x = indent(line.width * scale);
        for (const BitmapFont::Glyph* glyph : line.glyphs) {
            // Turns the downward offset of the top into the upward one of the bottom left corner.
            // With an offset of 6, a height of 24 and a scale of 0.5, the box starts 15 below the
            // pen and ends 3 below it.
            const Vec2 toCorner{glyph->offset.x, -glyph->offset.y - glyph->texels.size.height};
            block->addGlyph(font->page->cropped(glyph->texels), {pen + toCorner * scale, glyph->texels.size * scale});
            pen.x += glyph->advance * scale;
        }
        pen.y -= font->lineHeight * scale;
    }
    return block;
}

}  // namespace engine
