#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextBlock;

/// A text, always plain: markup is shown as it stands and invalid UTF-8 is repaired. Its size follows the text at
/// once; it is rasterised when first drawn, and again only after a change.
class Label : public Node {
public:
    Label(std::string text, const TextStyle& style);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);
    /// The part of the label's own box that the letters take: less than all of it when the label wraps.
    Rect textBox() const;
    /// Where the last line ends, at its foot: the place for a caret.
    Vec2 textEnd() const;

    static Size measure(std::string_view text, const TextStyle& style);

protected:
    void draw(Renderer& renderer) override;

private:
    void typeset();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
