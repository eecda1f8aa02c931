/*
 * Lays out text with Pango, as the picture of an emoji or as an outline on a canvas, and asks
 * Fontconfig for the file of the headline face. The public functions take one mutex and hold it
 * until they return, since the two that draw also share one font context that lives as long as the
 * program. Both measure the finished layout first, to size the image or to scale the outline into
 * its box.
 */
#include "tools/paint/Lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>

namespace tools {

namespace {

using Layout = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

std::mutex fontMutex;

/// One context for all threads, since each font map would load the fonts again. Needs the mutex.
Layout layOut(const std::string& text, const char* font) {
    static PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
    Layout layout(pango_layout_new(context), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

}  // namespace

Image emojiImage(const std::string& emoji) {
    const std::scoped_lock lock(fontMutex);
    // The size of the font's own bitmaps.
    const Layout layout = layOut(emoji, "Noto Color Emoji 109px");
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const Image image(width, height);
    pango_cairo_show_layout(Canvas(image).context(), layout.get());
    return image.trimmed().image;
}

Canvas& traceText(Canvas& canvas, const std::string& text, Box box, Fit fit) {
    const std::scoped_lock lock(fontMutex);
    const Layout layout = layOut(text, "Liberation Sans Narrow, WenQuanYi Micro Hei, Bold 200px");
    PangoRectangle ink, line;
    pango_layout_get_pixel_extents(layout.get(), &ink, &line);
    const PangoRectangle& extent = fit == Fit::Ink ? ink : line;
    // The old path is cleared before the test, so a text without ink, such as a lone space, leaves
    // an empty shape and not the previous one. The test also keeps an ink width of zero out of the
    // division below.
    cairo_new_path(canvas.context());
    if (ink.width == 0) return canvas;

    const Box target = fitted(box, extent.width, extent.height);
    const Canvas::Scope scope(canvas);
    canvas.translate(target.at(0, 0)).scale(target.width / extent.width, target.height / extent.height);
    // The extent need not start at the layout's origin. With extent.x at 12, moving to -12 brings
    // its left edge onto the target's.
    cairo_move_to(canvas.context(), -extent.x, -extent.y);
    pango_cairo_layout_path(canvas.context(), layout.get());
    return canvas;
}

std::string headlineFontFile() {
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const std::scoped_lock lock(fontMutex);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans Narrow:bold")),
                         FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The string belongs to `match`, so it is copied into the result before the pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace tools
