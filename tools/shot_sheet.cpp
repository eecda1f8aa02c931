// shot_sheet OUT.png SHOT.png...: lays screenshots side by side, each under its file name, so that a whole journey
// or language can be looked over at a glance.
#include <cairo.h>
#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sizes are in pixels of the sheet: three columns take 3 * (568 + 6) = 1722.
constexpr int kColumns = 3;
constexpr double kCellWidth = 568;
constexpr double kCaption = 22;
constexpr double kGap = 6;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo returns a surface even when reading fails, never null, so the caller has to ask for its
// status.
Surface readPng(const std::string& file) {
    return {cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy};
}

void caption(cairo_t* cairo, const std::string& text, double x, double y) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Pango takes the width in its own units, PANGO_SCALE to a pixel. A name too long for the cell
    // loses its beginning, which keeps the file name in sight.
    pango_layout_set_width(layout, static_cast<int>(kCellWidth * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    cairo_set_source_rgb(cairo, 0.95, 0.95, 0.9);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

struct Shot {
    std::string name;
    Surface surface;
};

/// The readable ones, each named by its folder and file; the others are reported and left out.
std::vector<Shot> readShots(char** files, int count) {
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        Surface surface = readPng(files[i]);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            fmt::print(stderr, "{}: not a readable PNG\n", files[i]);
            continue;
        }
        const std::filesystem::path path(files[i]);
        // "runs/de/03.png" is shown as "de/03.png", and a file given without a folder by its name
        // alone.
        shots.push_back({(path.parent_path().filename() / path.filename()).string(), std::move(surface)});
    }
    return shots;
}

/// Each shot scaled to the cell's width, in rows of up to `kColumns`; a row is as high as the tallest shot.
Surface drawSheet(const std::vector<Shot>& shots) {
    double cellHeight = 0;
    for (const Shot& shot : shots) {
        const double width = cairo_image_surface_get_width(shot.surface.get());
        // The height after scaling to the cell's width: a shot of 1136 by 640 becomes 320 high.
        cellHeight = std::max(cellHeight, cairo_image_surface_get_height(shot.surface.get()) * kCellWidth / width);
    }
    // Fewer shots than columns make a narrower sheet. There must be at least one shot, as the next
    // line divides by `columns`; main sees to that.
    const int columns = std::min<int>(kColumns, static_cast<int>(shots.size()));
    // Rounds up, so seven shots in three columns take three rows.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const double rowHeight = cellHeight + kCaption + kGap;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(columns * (kCellWidth + kGap)),
                                             static_cast<int>(rows * rowHeight)),
                  &cairo_surface_destroy);
    cairo_t* cairo = cairo_create(sheet.get());
    cairo_set_source_rgb(cairo, 0.17, 0.2, 0.21);
    cairo_paint(cairo);
    for (size_t i = 0; i < shots.size(); ++i) {
        const double x = static_cast<double>(i % columns) * (kCellWidth + kGap);
        const double y = static_cast<double>(i / columns) * rowHeight;
        const double scale = kCellWidth / cairo_image_surface_get_width(shots[i].surface.get());
        cairo_save(cairo);
        // Moving before scaling keeps x and y in pixels of the sheet.
        cairo_translate(cairo, x, y);
        cairo_scale(cairo, scale, scale);
        // A source keeps the transformation in force when it is set, so this has to follow the
        // scaling. The filter belongs to that source and must be set anew for the next shot.
        cairo_set_source_surface(cairo, shots[i].surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
        cairo_restore(cairo);
        // Drawn after the restore, so the text is not scaled with the shot. Captions of a row line
        // up below the cell height, even under a shorter shot.
        caption(cairo, shots[i].name, x + 4, y + cellHeight + 2);
    }
    cairo_destroy(cairo);
    return sheet;
}

}  // namespace

// Exits with 2 for too few arguments and with 1 when no shot can be read or the sheet cannot be
// written. Shots left out along the way do not change a result of 0.
int main(int count, char** words) {
    if (count < 3) {
        fmt::print(stderr, "usage: shot_sheet OUT.png SHOT.png...\n");
        return 2;
    }
    const std::vector<Shot> shots = readShots(words + 2, count - 2);
    if (shots.empty()) return 1;
    const Surface sheet = drawSheet(shots);
    return cairo_surface_write_to_png(sheet.get(), words[1]) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
