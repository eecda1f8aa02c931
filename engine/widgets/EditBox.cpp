#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/core/Notify.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Words.h"

namespace engine {
namespace {

constexpr Vec2 kPadding{10, 8};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kMask = U'\u2022';
constexpr Color kSelectionColor{70, 130, 180, 150};
// Wide enough that typed text never seems to run into the count.
constexpr float kCountGap = 14;
// A dialog that the return key raises comes at once, or with the reply to a request.
constexpr float kAnswerWaitSeconds = 10;
constexpr int kAwaitTag = 1;

Weak<EditBox>& focusedBox() {
    static Weak<EditBox> box;
    return box;
}

bool isAllowed(char32_t character, const EditBox::Options& options) {
    if (options.numeric) return character >= '0' && character <= '9';
    if (character == '\n') return options.multiLine;
    return character >= ' ' && character != U'\x7F';
}

std::string countText(int length, int limit) {
    return std::to_string(length) + "/" + std::to_string(limit);
}

/// The first index from `from` up to `to` at which `holds` is true, for a test that is false up to some index and true
/// from there on; `to` when it holds nowhere.
template <typename Test>
int firstIndexWhere(int from, int to, Test&& holds) {
    while (from < to) {
        const int middle = from + (to - from) / 2;
        holds(middle) ? to = middle : from = middle + 1;
    }
    return from;
}

}  // namespace

EditBox::EditBox(Size size, Options options)
    : options_(std::move(options)),
      background_(add(std::make_unique<NineSlice>(options_.background))),
      field_(add(std::make_unique<Node>())),
      label_(field_.add(std::make_unique<Label>("", options_.style))),
      caretMark_(field_.add(std::make_unique<ColorBox>(options_.style.color, Size{kCaretWidth, label_.height()}))) {
    setAnchor(Anchor::Center);
    field_.setClipsChildren(true);
    caretMark_.setName("caret");
    for (Node*& band : selection_) {
        band = &field_.add(std::make_unique<ColorBox>(kSelectionColor, Size{}), atZ(-1));
        band->setVisible(false);
    }
    if (options_.showsCount && options_.maxLength > 0) {
        count_ = &add(
            std::make_unique<Label>(countText(0, options_.maxLength), font(14).colored(options_.placeholderColor)));
        count_->setName("count");
    }
    setSize(size);

    const auto isOnBox = [this](const Touch& touch) { return enabled_ && hits(touch.location) && isShown(); };
    setTouchListener({
        .began = [isOnBox](const Touch& touch) { return isOnBox(touch) ? Claim::Swallow : Claim::Ignore; },
        .ended =
            [this](const Touch& touch) {
                if (!touch.isTap()) return;
                focus();
                // As on a desktop, the caret goes where the tap falls.
                if (focused() != this || !composition_.empty()) return;
                caret_ = anchor_ = indexAt(label_.toLocal(touch.location));
                refresh();
            },
        .role = TouchListener::Role::Control,
    });
    // Ahead of everything, so that a button pressed next finds the editing ended.
    field_.setTouchListener({
        .began =
            [this, isOnBox](const Touch& touch) {
                if (touch.wheel != 0) return Claim::Ignore;
                // Busy with something else before a dialog came: the return key's work is over.
                if (returned_ && !returned_->covered) stopAwaiting();
                if (!isOnBox(touch)) endEditing();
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
    characters_ = utf8::decode(text);
    if (options_.maxLength > 0 && std::ssize(characters_) > options_.maxLength) characters_.resize(options_.maxLength);
    text_ = utf8::encode(characters_);
    caret_ = anchor_ = static_cast<int>(characters_.size());
    refresh();
}

const EditBox::Options& EditBox::options() const {
    return options_;
}

float EditBox::countHeight() const {
    return count_ && options_.multiLine ? count_->height() : 0;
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

namespace {

void collectBoxes(Node& node, std::vector<EditBox*>& boxes) {
    for (Node* child : node.children()) {
        if (!child->isShown()) continue;
        if (auto* box = dynamic_cast<EditBox*>(child)) boxes.push_back(box);
        collectBoxes(*child, boxes);
    }
}

}  // namespace

void EditBox::focusNext(bool backwards) {
    // The layer is the ancestor just below the scene, so that the boxes of a form are reached, and no box behind it.
    Node* layer = this;
    while (layer->parent() && layer->parent()->parent()) layer = layer->parent();
    std::vector<EditBox*> boxes;
    collectBoxes(*layer, boxes);
    std::erase_if(boxes, [this](const EditBox* box) { return box != this && !box->enabled_; });
    // Reading order: top to bottom (y grows upwards), then left to right.
    std::ranges::stable_sort(boxes, [](const EditBox* a, const EditBox* b) {
        const Rect first = a->worldBox();
        const Rect second = b->worldBox();
        if (first.top() != second.top()) return first.top() > second.top();
        return first.left() < second.left();
    });
    const auto here = std::ranges::find(boxes, this);
    if (boxes.size() < 2 || here == boxes.end()) return;
    const auto index = static_cast<std::size_t>(here - boxes.begin());
    const std::size_t next = backwards ? (index + boxes.size() - 1) % boxes.size() : (index + 1) % boxes.size();
    // As in a desktop form, the box that Tab reaches holds its text selected, so that typing replaces it.
    boxes[next]->focus();
    boxes[next]->selectAll();
}

void EditBox::endEditing() {
    if (focused() != this) return;
    focusedBox() = {};
    composition_.clear();
    anchor_ = caret_;
    refresh();
    notify(onEnd);
}

void EditBox::insert(std::string_view text) {
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, [this](char32_t character) { return !isAllowed(character, options_); });
    composition_.clear();
    replace(std::min(caret_, anchor_), std::max(caret_, anchor_), typed);
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::backspace(bool word) {
    if (caret_ != anchor_) return replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
    if (caret_ > 0) replace(word ? wordEdge(caret_, false) : caret_ - 1, caret_, {});
}

void EditBox::deleteForward(bool word) {
    if (caret_ != anchor_) return replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
    if (caret_ < std::ssize(characters_)) replace(caret_, word ? wordEdge(caret_, true) : caret_ + 1, {});
}

int EditBox::wordEdge(int from, bool rightwards) const {
    if (options_.masked) return rightwards ? static_cast<int>(characters_.size()) : 0;
    return rightwards ? nextWordEnd(characters_, from) : previousWordStart(characters_, from);
}

void EditBox::moveCaret(Move move, bool select) {
    const int end = static_cast<int>(characters_.size());
    const bool selecting = caret_ != anchor_;
    switch (move) {
        case Move::Left: caret_ = selecting && !select ? std::min(caret_, anchor_) : std::max(caret_ - 1, 0); break;
        case Move::Right: caret_ = selecting && !select ? std::max(caret_, anchor_) : std::min(caret_ + 1, end); break;
        case Move::Home: {
            const std::size_t feed = caret_ > 0 ? characters_.rfind(U'\n', caret_ - 1) : std::u32string::npos;
            caret_ = !options_.multiLine || feed == std::u32string::npos ? 0 : static_cast<int>(feed) + 1;
            break;
        }
        case Move::End: {
            const std::size_t feed = characters_.find(U'\n', caret_);
            caret_ = !options_.multiLine || feed == std::u32string::npos ? end : static_cast<int>(feed);
            break;
        }
        case Move::WordLeft: caret_ = wordEdge(select ? caret_ : std::min(caret_, anchor_), false); break;
        case Move::WordRight: caret_ = wordEdge(select ? caret_ : std::max(caret_, anchor_), true); break;
        case Move::TextStart: caret_ = 0; break;
        case Move::TextEnd: caret_ = end; break;
        case Move::Up:
        case Move::Down:
            if (!options_.multiLine) return;
            caret_ = caretOnNextLine(move == Move::Up ? 1 : -1);
            break;
    }
    if (!select) anchor_ = caret_;
    refresh();
}

void EditBox::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(characters_.size());
    refresh();
}

std::string EditBox::selectedText() const {
    const auto from = static_cast<std::size_t>(std::min(caret_, anchor_));
    return utf8::encode(std::u32string_view(characters_).substr(from, std::abs(caret_ - anchor_)));
}

void EditBox::pressReturn() {
    if (options_.multiLine) return insert("\n");
    pressCommandReturn();
}

void EditBox::pressCommandReturn() {
    Returned returned{.front = Director::get().dialogInFront(), .text = text_, .caret = caret_, .anchor = anchor_};
    stopAwaiting();
    endEditing();
    if (hasLapsed()) return;
    notify(onReturn);
    // Gone with its screen, or the focus has moved on to the next box of a form.
    if (hasLapsed() || focused()) return;
    returned_ = std::move(returned);
    everyFrame([this](float seconds) { awaitAnswer(seconds); }, kAwaitTag);
}

void EditBox::awaitAnswer(float seconds) {
    Returned& returned = *returned_;
    const Node* front = Director::get().dialogInFront();
    if (focused() || (!returned.covered && (returned.waited += seconds) > kAnswerWaitSeconds)) return stopAwaiting();
    if (front != returned.front.get()) {
        returned.covered = true;
        return;
    }
    if (!returned.covered) return;
    const Returned answered = std::move(returned);
    stopAwaiting();
    if (!isShown() || !enabled_) return;
    focus();
    if (focused() != this || text_ != answered.text) return;
    caret_ = answered.caret;
    anchor_ = answered.anchor;
    refresh();
}

void EditBox::stopAwaiting() {
    returned_.reset();
    stopTimer(kAwaitTag);
}

void EditBox::onResized() {
    background_.setSize(size());
    background_.place(centered());
    layOutField();
}

void EditBox::layOutField() {
    Size room{std::max(width() - 2 * kPadding.x, 2 * kCaretWidth),
              height() - (options_.multiLine ? 2 * kPadding.y : 0)};
    if (count_) {
        // The count takes the right end of a line, or the foot of a text of several.
        const Size count = Label::measure(countText(options_.maxLength, options_.maxLength), count_->style());
        if (options_.multiLine) {
            room.height = std::max(room.height - count.height, 0.0f);
            count_->place(atPoint({width() - kPadding.x, kPadding.y / 2}, Anchor::BottomRight));
        } else {
            count_->setVisible(showsCount());
            if (count_->isVisible()) room.width = std::max(room.width - count.width - kCountGap, 2 * kCaretWidth);
            count_->place(atPoint({width() - kPadding.x, height() / 2}, Anchor::Right));
        }
    }
    field_.setSize(room);
    if (options_.multiLine && count_) {
        field_.place(atPoint({width() / 2, height() - kPadding.y}, Anchor::Top));
    } else if (count_ && count_->isVisible()) {
        // The count takes its room from the right, not from both sides.
        field_.place(atPoint({kPadding.x, height() / 2}, Anchor::Left));
    } else {
        field_.place(centered());
    }
    refresh();
}

void EditBox::replace(int from, int to, std::u32string_view characters) {
    std::u32string edited = characters_.substr(0, from);
    std::u32string_view incoming = characters;
    if (options_.maxLength > 0) {
        const auto room = static_cast<std::size_t>(
            std::max<std::ptrdiff_t>(options_.maxLength - (std::ssize(characters_) - (to - from)), 0));
        incoming = incoming.substr(0, room);
    }
    edited.append(incoming);
    edited.append(characters_, to);
    const bool changed = edited != characters_;
    characters_ = std::move(edited);
    text_ = utf8::encode(characters_);
    caret_ = anchor_ = from + static_cast<int>(incoming.size());
    refresh();
    if (changed) notify(onChange, std::string(text_));
}

bool EditBox::showsCount() const {
    return count_ &&
           (options_.multiLine || options_.countsFromStart || 5 * std::ssize(characters_) >= 4 * options_.maxLength);
}

std::u32string EditBox::shownCharacters() const {
    std::u32string shown = characters_;
    shown.insert(static_cast<std::size_t>(caret_), utf8::decode(composition_));
    if (options_.masked) std::ranges::fill(shown, kMask);
    return shown;
}

Vec2 EditBox::placeOf(int index, const TextStyle& style) const {
    if (index <= 0 && !options_.multiLine) return {};
    const std::u32string shown = shownCharacters();
    // The end is where the label says, which spares setting a long text twice.
    if (index >= std::ssize(shown)) return label_.textEnd();
    const std::string before = utf8::encode(std::u32string_view(shown).substr(0, static_cast<std::size_t>(index)));
    if (!options_.multiLine) return {Label::measure(before, style).width, 0};
    // A text's top stays where it is as it grows, so the lines before the index lie as they do in the whole.
    const Label probe(before, style);
    return {probe.textEnd().x, label_.height() - probe.height()};
}

int EditBox::indexAt(Vec2 point) const {
    const int end = static_cast<int>(characters_.size());
    if (characters_.empty()) return 0;
    const TextStyle& style = label_.style();
    int first = 0;
    int past = end + 1;
    if (options_.multiLine) {
        // The line under the point; the first and the last lines take what lies above and below them.
        const float lineHeight = Label::measure("Ag", style).height;
        const float lastFoot = placeOf(end, style).y;
        const float line = std::floor((point.y - lastFoot) / lineHeight) * lineHeight;
        const float firstFoot = std::max(label_.height() - lineHeight, lastFoot);
        const float foot = std::clamp(lastFoot + line, lastFoot, firstFoot);
        first = firstIndexWhere(0, end + 1, [&](int index) { return placeOf(index, style).y < foot + lineHeight / 2; });
        past =
            firstIndexWhere(first, end + 1, [&](int index) { return placeOf(index, style).y < foot - lineHeight / 2; });
    }
    // Along a line, places lie further right as the index grows: the nearest one to the point.
    const int right = firstIndexWhere(first, past, [&](int index) { return placeOf(index, style).x >= point.x; });
    if (right == first) return first;
    if (right == past) return past - 1;
    return point.x - placeOf(right - 1, style).x < placeOf(right, style).x - point.x ? right - 1 : right;
}

int EditBox::caretOnNextLine(int direction) const {
    const int end = static_cast<int>(characters_.size());
    // An input method's unfinished text would shift the places; it moves nothing until it is done.
    if (characters_.empty() || !composition_.empty()) return caret_;
    const TextStyle& style = label_.style();
    const float half = Label::measure("Ag", style).height / 2;
    const Vec2 here = placeOf(caret_, style);
    // Lines are counted upwards from the foot, so places lie lower, or on the same line, as the index grows.
    const float line = here.y + 2 * half * static_cast<float>(direction);
    const int first = firstIndexWhere(0, end + 1, [&](int index) { return placeOf(index, style).y < line + half; });
    const int past = firstIndexWhere(first, end + 1, [&](int index) { return placeOf(index, style).y < line - half; });
    if (first >= past) return direction > 0 ? 0 : end;
    // Along a line, places lie further right as the index grows.
    const int right = firstIndexWhere(first, past, [&](int index) { return placeOf(index, style).x >= here.x; });
    if (right == first) return first;
    if (right == past) return past - 1;
    const float leftGap = here.x - placeOf(right - 1, style).x;
    return leftGap < placeOf(right, style).x - here.x ? right - 1 : right;
}

void EditBox::refresh() {
    const std::u32string shown = shownCharacters();
    const std::string typed = utf8::encode(shown);
    const Size room{field_.width() - kCaretWidth, field_.height()};
    TextStyle style = options_.style.wrapped(options_.multiLine ? room.width : 0, options_.style.align);
    if (typed.empty()) style = style.colored(options_.placeholderColor).fitted(room.width, room.height);
    label_.setStyle(style);
    label_.setText(typed.empty() ? options_.placeholder : typed);
    if (count_) {
        count_->setText(countText(static_cast<int>(characters_.size()), options_.maxLength));
        if (showsCount() != count_->isVisible()) return layOutField();
    }

    const int caretIndex = caret_ + utf8::length(composition_);
    const Vec2 caret = typed.empty() ? Vec2{label_.textBox().left(), label_.height() - caretMark_.height()}
                                     : placeOf(caretIndex, style);
    const Vec2 spare{room.width - label_.width(), room.height - label_.height()};
    Vec2 corner{std::min(spare.x, spare.x * leftShare(style.align)), spare.y / 2};
    if (options_.multiLine) {
        // Lines that do not fit scroll by whole lines, and only as far as brings the caret's line into view, so the
        // text stays put while the caret moves among the lines shown.
        const float overflow = std::max(-spare.y, 0.0f);
        const float lineHeight = Label::measure("Ag", style).height;
        scrolled_ = std::max(std::min(scrolled_, caret.y), caret.y + lineHeight - room.height);
        scrolled_ = std::clamp(scrolled_, 0.0f, overflow);
        corner.y = overflow > 0 ? -scrolled_ : spare.y;
    } else if (spare.x < 0) {
        // A line that does not fit scrolls only as far as brings the caret into view, so the text stays put while the
        // caret moves inside what is shown; at the end of the text the end meets the right edge.
        shifted_ = std::max(std::min(shifted_, caret.x), caret.x - room.width);
        shifted_ = std::clamp(shifted_, 0.0f, -spare.x);
        corner.x = -shifted_;
    } else {
        shifted_ = 0;
    }
    label_.place(atPoint(corner, Anchor::BottomLeft));

    caretMark_.setPosition({std::min(corner.x + caret.x, room.width), corner.y + caret.y});
    caretMark_.stopActions();
    caretMark_.setVisible(focused() == this);
    if (caretMark_.isVisible()) {
        caretMark_.run(act::forever({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()}));
    }

    for (Node* band : selection_) band->setVisible(false);
    if (caret_ != anchor_ && composition_.empty()) {
        const Vec2 start = placeOf(std::min(caret_, anchor_), style);
        const Vec2 end = placeOf(std::max(caret_, anchor_), style);
        const float lineHeight = options_.multiLine ? Label::measure("Ag", style).height : label_.height();
        showSelection(corner + start, corner + end, lineHeight, room.width);
    }
}

void EditBox::showSelection(Vec2 start, Vec2 end, float lineHeight, float right) {
    const auto band = [this](int index, float left, float bottom, Size size) {
        selection_[index]->setSize(size);
        selection_[index]->setPosition({left, bottom});
        selection_[index]->setVisible(true);
    };
    if (start.y - end.y < lineHeight / 2) return band(0, start.x, end.y, {end.x - start.x, lineHeight});
    band(0, start.x, start.y, {right - start.x, lineHeight});
    if (start.y - end.y > 1.5f * lineHeight) band(1, 0, end.y + lineHeight, {right, start.y - end.y - lineHeight});
    band(2, 0, end.y, {end.x, lineHeight});
}

}  // namespace engine
