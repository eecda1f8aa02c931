#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "tests/bench/Bench.h"
#include "tests/bench/Benchmarks.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFrames = 3000;
constexpr int kTurns = 5;

/// New texts for each frame, none of them laid out before, of the length of a label's.
std::vector<std::string> texts(int turn) {
    std::vector<std::string> made;
    for (int index = 0; index < kFrames; ++index) made.push_back(fmt::format("Power {} · Lv. {}", turn, index));
    return made;
}

/// Pango alone laying out a text and measuring it, in a context of its own set up as the label's is, with the same
/// fonts: the least that any text drawn through Pango must cost.
class BarePango {
public:
    BarePango() : fonts_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fonts_)) {
        pango_context_set_round_glyph_positions(context_, false);
        pango_context_set_language(context_, pango_language_from_string("en"));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        PangoFontDescription* description =
            pango_font_description_from_string("Liberation Sans,WenQuanYi Micro Hei Bold");
        pango_font_description_set_absolute_size(description, 64 * PANGO_SCALE);
        pango_context_set_font_description(context_, description);
        pango_font_description_free(description);
    }
    BarePango(const BarePango&) = delete;
    BarePango& operator=(const BarePango&) = delete;
    ~BarePango() {
        g_object_unref(context_);
        g_object_unref(fonts_);
    }

    void layOut(const std::string& text) const {
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoRectangle extents;
        pango_layout_get_extents(layout, nullptr, &extents);
        g_object_unref(layout);
    }

private:
    PangoFontMap* fonts_;
    PangoContext* context_;
};

/// The label's CPU a frame, with a new text each, over bare Pango's for the same texts; the median of a few turns.
double timesBarePango(Bench& bench, const TextStyle& style) {
    Label& label = bench.director.scene().add(std::make_unique<Label>("Power", style), centered());
    const BarePango bare;
    bench.recordFrame();
    Samples ratios;
    for (int turn = 0; turn < kTurns; ++turn) {
        const std::vector<std::string> labelTexts = texts(2 * turn);
        const std::vector<std::string> bareTexts = texts(2 * turn + 1);
        int frame = 0;
        const double labelSeconds = bench.recordFrames(kFrames, [&] { label.setText(labelTexts[frame++]); }).mean();
        double bareSeconds = 0;
        for (const std::string& text : bareTexts) bareSeconds += cpuSecondsOf([&] { bare.layOut(text); });
        ratios.add(labelSeconds / (bareSeconds / kFrames));
    }
    label.remove();
    bench.recordFrame();
    return ratios.median();
}

}  // namespace

void labels() {
    Bench bench;
    report("A label changed every frame, against bare Pango", timesBarePango(bench, font(22)), {1.5, kTimes});
    report("An outlined label changed every frame, against bare Pango",
           timesBarePango(bench, font(22).outlined(2).shadowed()), {2, kTimes});
}

}  // namespace bench
