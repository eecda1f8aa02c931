#pragma once

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"

namespace engine {

class Renderer;

/// A text set in a style, by whichever kind of font the style names. For `Label` only.
class TextBlock {
public:
    struct Metrics {
        Size size;
        /// Where the lines are, from the bottom left.
        Rect letters;
        /// How far from the left the last line ends.
        float end;
    };

    virtual ~TextBlock() = default;

    const Metrics& metrics() const { return metrics_; }
    virtual void draw(Renderer& renderer) = 0;

protected:
    explicit TextBlock(const Metrics& metrics) : metrics_(metrics) {}
    void setMetrics(const Metrics& metrics) { metrics_ = metrics; }

private:
    Metrics metrics_;
};

/// In a system or TrueType font; a file that is missing or damaged is reported, and the system font stands in. A block
/// that is no longer shown may be given as `spent`, whose memory is then taken again if it was set in such a font too.
std::unique_ptr<TextBlock> setInOutlineFont(std::string_view text, const TextStyle& style,
                                            std::unique_ptr<TextBlock> spent = nullptr);
/// Lines end at line breaks only. Null when the font is missing or damaged, which is reported.
std::unique_ptr<TextBlock> setInBitmapFont(std::string_view text, const TextStyle& style);

/// The share of the spare width that lies left of an aligned line.
constexpr float leftShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

/// The factor, at most 1, that brings a size within a style's limit.
constexpr float shrinkFactor(Size size, Size limit) {
    const float across = limit.width > 0 && size.width > limit.width ? limit.width / size.width : 1;
    const float down = limit.height > 0 && size.height > limit.height ? limit.height / size.height : 1;
    return across < down ? across : down;
}

}  // namespace engine
