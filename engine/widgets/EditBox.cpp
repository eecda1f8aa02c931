#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/core/Notify.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

constexpr Vec2 kPadding{10, 8};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kMask = U'\u2022';

Weak<EditBox>& focusedBox() {
    static Weak<EditBox> box;
    return box;
}

bool isAllowed(char32_t character, const EditBox::Options& options) {
    if (options.numeric) return character >= '0' && character <= '9';
    if (character == '\n') return options.multiLine;
    return character >= ' ' && character != U'\x7F';
}

}  // namespace

EditBox::EditBox(Size size, Options options)
    : options_(std::move(options)),
      background_(add(std::make_unique<NineSlice>(options_.background))),
      field_(add(std::make_unique<Node>())),
      label_(field_.add(std::make_unique<Label>("", options_.style))),
      caret_(field_.add(std::make_unique<ColorBox>(options_.style.color, Size{kCaretWidth, label_.height()}))) {
    setAnchor(Anchor::Center);
    field_.setClipsChildren(true);
    setSize(size);

    const auto isOnBox = [this](const Touch& touch) { return enabled_ && hits(touch.location) && isShown(); };
    setTouchListener({
        .began = [isOnBox](const Touch& touch) { return isOnBox(touch) ? Claim::Swallow : Claim::Ignore; },
        .ended = [this](const Touch& touch) { return touch.isTap() ? focus() : void(); },
        .role = TouchListener::Role::Control,
    });
    // Ahead of everything, so that a button pressed next finds the editing ended.
    field_.setTouchListener({
        .began =
            [this, isOnBox](const Touch& touch) {
                if (touch.wheel == 0 && !isOnBox(touch)) endEditing();
                return Claim::Ignore;
            },
        .priority = std::numeric_limits<int>::min(),
    });
}

EditBox::~EditBox() = default;

const std::string& EditBox::text() const {
    return text_;
}

void EditBox::setText(std::string text) {
    text_ = options_.maxLength > 0 ? utf8::prefix(text, options_.maxLength) : std::move(text);
    refresh();
}

const EditBox::Options& EditBox::options() const {
    return options_;
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) endEditing();
}

EditBox* EditBox::focused() {
    return focusedBox().get();
}

void EditBox::focus() {
    if (!enabled_ || focused() == this) return;
    if (EditBox* other = focused()) other->endEditing();
    focusedBox() = this;
    refresh();
    notify(onBegin);
}

void EditBox::endEditing() {
    if (focused() != this) return;
    focusedBox() = {};
    composition_.clear();
    refresh();
    notify(onEnd);
}

void EditBox::insert(std::string_view text) {
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, [this](char32_t character) { return !isAllowed(character, options_); });
    composition_.clear();
    edit(text_ + utf8::encode(typed));
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::backspace() {
    edit(utf8::prefix(text_, utf8::length(text_) - 1));
}

void EditBox::pressReturn() {
    if (options_.multiLine) return insert("\n");
    endEditing();
    if (!hasLapsed()) notify(onReturn);
}

void EditBox::onResized() {
    background_.setSize(size());
    background_.place(centered());
    field_.setSize(
        {std::max(width() - 2 * kPadding.x, 2 * kCaretWidth), height() - (options_.multiLine ? 2 * kPadding.y : 0)});
    field_.place(centered());
    refresh();
}

void EditBox::edit(std::string text) {
    const std::string before = text_;
    setText(std::move(text));
    if (text_ != before) notify(onChange, std::string(text_));
}

std::string EditBox::shownText() const {
    const std::string typed = text_ + composition_;
    return options_.masked ? utf8::encode(std::u32string(utf8::length(typed), kMask)) : typed;
}

void EditBox::refresh() {
    const std::string typed = shownText();
    const Size room{field_.width() - kCaretWidth, field_.height()};
    TextStyle style = options_.style.wrapped(options_.multiLine ? room.width : 0, options_.style.align);
    if (typed.empty()) style = style.colored(options_.placeholderColor).fitted(room.width, room.height);
    label_.setStyle(style);
    label_.setText(typed.empty() ? options_.placeholder : typed);

    // What does not fit sticks out at the start, so that the end stays in view.
    const Vec2 spare{room.width - label_.width(), room.height - label_.height()};
    const Vec2 corner{std::min(spare.x, spare.x * leftShare(style.align)),
                      options_.multiLine ? std::max(spare.y, 0.0f) : spare.y / 2};
    label_.place(atPoint(corner, Anchor::BottomLeft));

    const Vec2 caret =
        typed.empty() ? Vec2{label_.textBox().left(), label_.height() - caret_.height()} : label_.textEnd();
    caret_.setPosition({std::min(corner.x + caret.x, room.width), corner.y + caret.y});
    caret_.stopActions();
    caret_.setVisible(focused() == this);
    if (caret_.isVisible()) {
        caret_.run(act::forever({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()}));
    }
}

}  // namespace engine
