/*
 * Turns a face's name and a text into a Pango layout. A name ending in a TrueType suffix is looked
 * up as a file and registered with Fontconfig, and other names give the system families; the
 * resulting typeface sets up a Pango context, which is kept under the name for every later layout.
 * The caches are plain statics without a lock, so calls must not overlap.
 */
#include "engine/text/OutlineFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"

namespace engine::outlineFont {
namespace {

/// Pango finds the emoji font by itself. Naming it here would hand it the digits and spaces too.
constexpr std::string_view kSystemFamilies = "Liberation Sans,WenQuanYi Micro Hei";
/// More characters, or a greater width, could overflow Pango's integer lengths.
constexpr int kLongestText = 16000;
// Times `PANGO_SCALE`, 1024, this is 1.024e9, which still fits an int's 2.147e9.
constexpr float kWidestLine = 1e6f;

using Context = std::unique_ptr<PangoContext, Unref>;

// The defaults, bold system families, stand in for a font file that cannot be used.
struct Typeface {
    std::string families{kSystemFamilies};
    int weight = PANGO_WEIGHT_BOLD;
};

std::optional<Typeface> registerFile(std::string_view name) {
    const auto path = files::find(name);
    if (!path) return std::nullopt;
    const auto* file = reinterpret_cast<const FcChar8*>(path->c_str());
    int faceCount = 0;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcFreeTypeQuery(file, 0, nullptr, &faceCount),
                                                                          FcPatternDestroy);
    FcChar8* family = nullptr;
    // `family` points into `pattern`, so it must be copied before the pattern is destroyed. A file
    // that cannot be read as a font ends here, before it is registered.
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
    if (!FcConfigAppFontAddFile(nullptr, file)) return std::nullopt;

    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pattern.get(), FC_WEIGHT, 0, &weight);
    // The file's family comes first, and the system families supply the characters it lacks.
    // Fontconfig's weights have their own scale: its 80 for regular becomes 400, and its 200 for
    // bold becomes 700.
    return Typeface{fmt::format("{},{}", reinterpret_cast<const char*>(family), kSystemFamilies),
                    FcWeightToOpenType(weight)};
}

Typeface typefaceOf(std::string_view face) {
    if (!face.ends_with(".ttf") && !face.ends_with(".TTF")) {
        return {.weight = face.find("Bold") != face.npos ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL};
    }
    const auto typeface = registerFile(face);
    if (!typeface) reportMissing("font", face);
    return typeface.value_or(Typeface());
}

/// With a font map of its own, since a map does not see the files registered after its first use.
Context makeContext(const Typeface& typeface) {
    // The context holds its own reference to the map, so the map outlives this pointer.
    const std::unique_ptr<PangoFontMap, Unref> fonts(pango_cairo_font_map_new());
    Context context(pango_font_map_create_context(fonts.get()));
    pango_context_set_round_glyph_positions(context.get(), false);
    // Not the machine's language, which would sway the choice of fallback fonts.
    pango_context_set_language(context.get(), pango_language_from_string("en"));

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, typeface.families.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(typeface.weight));
    // An absolute size is in device units, so the screen's dots per inch do not sway it: 64 * 1024
    // = 65536.
    pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
    pango_context_set_font_description(context.get(), description);
    pango_font_description_free(description);
    return context;
}

PangoContext* contextOf(std::string_view face) {
    static std::map<std::string, Context, std::less<>> contexts;
    // Most texts are in the face of the one before.
    static std::string lastFace;
    static PangoContext* last = nullptr;
    if (last && face == lastFace) return last;
    auto found = contexts.find(face);
    if (found == contexts.end()) found = contexts.emplace(face, makeContext(typefaceOf(face))).first;
    lastFace.assign(face);
    last = found->second.get();
    return last;
}

PangoAlignment toPango(Align align) {
    return align == Align::Left ? PANGO_ALIGN_LEFT : align == Align::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

}  // namespace

Layout layOut(std::string_view text, std::string_view face, float wrapWidth, Align align) {
    // Most texts are short and sound already, and are taken as they are.
    const bool isSound = std::ssize(text) <= kLongestText && text.find('\0') == text.npos &&
                         g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
    // Declared out here because `text` views it until Pango has copied the text.
    std::string clean;
    if (!isSound) {
        clean = utf8::repaired(utf8::prefix(text, kLongestText));
        std::erase(clean, '\0');
        text = clean;
    }

    Layout layout(pango_layout_new(contextOf(face)));
    // Otherwise a right-to-left paragraph would swap left and right alignment.
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_alignment(layout.get(), toPango(align));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Without a width Pango breaks at line breaks only. A width of 100 becomes 102400 units.
    if (wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(std::min(wrapWidth, kWidestLine)));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace engine::outlineFont
