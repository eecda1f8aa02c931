#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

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

    static Size measure(std::string_view text, const TextStyle& style);

protected:
    void draw(Renderer& renderer) override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace engine
