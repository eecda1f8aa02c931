/*
 * Keeps one typeset block for the label and sets it anew when the text or style differs from the
 * stored one, so that the node's size follows the block's metrics. The constructor and the setters
 * all end in `typeset`; drawing, the letters' box and the caret's place are then read from that
 * block.
 */
#include "engine/text/Label.h"

#include "engine/text/TextBlock.h"

namespace engine {
namespace {

std::unique_ptr<TextBlock> makeBlock(std::string_view text, const TextStyle& style,
                                     std::unique_ptr<TextBlock> spent = nullptr) {
    if (!style.face.ends_with(".fnt")) return setInOutlineFont(text, style, std::move(spent));
    auto block = setInBitmapFont(text, style);
    // Once the bitmap font has loaded, `spent` goes unused and is freed on return.
    return block ? std::move(block) : setInOutlineFont(text, style.inFace(TextStyle::kSystemFont), std::move(spent));
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    setAnchor(Anchor::Center);
    typeset();
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    typeset();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    typeset();
}

void Label::setTextColor(Color color) {
    setStyle(style_.colored(color));
}

Rect Label::textBox() const {
    return block_->metrics().letters;
}

Vec2 Label::textEnd() const {
    return {block_->metrics().end, 0};
}

Size Label::measure(std::string_view text, const TextStyle& style) {
    return makeBlock(text, style)->metrics().size;
}

void Label::typeset() {
    // The old block is given up here, and may come back as the same object holding the new text.
    block_ = makeBlock(text_, style_, std::move(block_));
    setSize(block_->metrics().size);
}

void Label::draw(Renderer& renderer) {
    block_->draw(renderer);
}

}  // namespace engine
