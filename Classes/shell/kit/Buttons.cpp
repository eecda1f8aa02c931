/*
 * Keeps a button's caption and optional price inside its picture, whatever their length, and adds
 * the click sound, the press rule and the claim states to the engine's button. Setting a caption,
 * setting a price and resizing all end in layOutCaption, which fits both to the current size, so
 * they may come in any order. captionRoom, captionBand and widthToHold share one margin rule and
 * have to change together.
 */
#include "shell/kit/Buttons.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "shell/Locallanguage.h"
#include "shell/MusicManagement.h"
#include "shell/kit/LMenu.h"
#include "shell/kit/Widgets.h"

namespace game::ui {

Button::Button(Faces faces, std::function<void()> onClick) : engine::Button(std::move(faces), std::move(onClick)) {}

Button& Button::setCaption(std::string text) {
    if (!caption_) caption_ = &add(label({}, captionStyle_), atZ(1).named("label"));
    caption_->setText(std::move(text));
    layOutCaption();
    return *this;
}

Button& Button::setCaption(std::string text, const TextStyle& style) {
    // Stored first, because the other overload and layOutCaption read the style from here. A price
    // already set keeps the style it was built with.
    captionStyle_ = style;
    return setCaption(std::move(text));
}

Button& Button::setPrice(std::string_view icon, std::string amount) {
    if (price_) price_->remove();
    // The icon grows with the text: a 24 point style gives a 30 point icon.
    const float iconSize = 1.25f * captionStyle_.size;
    price_ = &add(row(2, ui::picture(icon, {iconSize, iconSize}), label(std::move(amount), captionStyle_)), atZ(1));
    layOutCaption();
    return *this;
}

Button& Button::setSilent() {
    silent_ = true;
    return *this;
}

namespace {

// The pictures' rims and bevels take about half of this on each side; a caption keeps as much again clear of them.
constexpr float kSideShare = 0.12f;
constexpr float kLeastSide = 10;
constexpr float kHeightShare = 0.72f;

}  // namespace

float Button::captionRoom(float width) {
    // The share rules on wide buttons, the least margin on narrow ones: 200 leaves 200 - 2 * 24 =
    // 152, while 60 leaves 60 - 2 * 10 = 40. Below 20 the result is negative, which layOutCaption
    // has to allow for.
    return width - 2 * std::max(kSideShare * width, kLeastSide);
}

Rect Button::captionBand(Size size) {
    const float side = std::max(kSideShare * size.width, kLeastSide);
    const float band = kHeightShare * size.height;
    return {{side, (size.height - band) / 2}, {std::max(size.width - 2 * side, 0.0f), band}};
}

float Button::widthToHold(float captionWidth) {
    // The share of the width rules once it is more than the least margin; a point to spare for rounding.
    constexpr float kSpare = 1;
    // The inverse of captionRoom. As that takes the larger margin, this takes the larger width: a
    // caption of 151 needs 152 / 0.76 = 200, one of 39 needs 40 + 20 = 60.
    return std::max((captionWidth + kSpare) / (1 - 2 * kSideShare), captionWidth + kSpare + 2 * kLeastSide);
}

void Button::layOutCaption() {
    constexpr float kGap = 6;
    const float room = captionRoom(width());
    float priceWidth = price_ ? price_->width() + (caption_ ? kGap : 0) : 0;
    if (price_ && caption_ && room > kGap) {
        // Where both do not fit, the price shrinks with the caption, rather than leaving it all the shrinking.
        const float both = Label::measure(caption_->text(), captionStyle_).width + price_->width();
        // With a room of 152, a caption of 150 and a price of 50, the scale is 146 / 200 = 0.73.
        // The price takes 36.5 and the gap 6, which leaves the caption 109.5, also 0.73 of its
        // width.
        const float scale = std::min(1.0f, (room - kGap) / both);
        price_->setScale(scale);
        priceWidth = scale * price_->width() + kGap;
    }
    if (caption_) {
        const float captionRoom = room - priceWidth;
        // Until the button has a size there is nothing to fit into; a limit of zero would be none at all.
        const TextStyle centred = captionStyle_.aligned(Align::Center);
        caption_->setStyle(width() > 0 && height() > 0
                               ? centred.fitted(std::max(captionRoom, 1.0f), std::max(kHeightShare * height(), 1.0f))
                               : centred);
        // Moving the caption left by half the price's width, gap included, centres the two as a
        // pair.
        caption_->place(centered().offset(-priceWidth / 2, 0));
    }
    // Comes after the caption is fitted and placed, since the price is placed against it.
    if (price_) price_->place(caption_ ? rightOf(*caption_, kGap) : centered());
}

PressRule Button::pressRule() const {
    // A menu above the button outweighs a scroll view: such a button keeps the engine's rule.
    if (!ancestor<Menu>() && ancestor<ScrollView>()) return LMenu::scrollSafeRule();
    return engine::Button::pressRule();
}

void Button::onClicked() {
    if (!silent_) playButtonSound();
    engine::Button::onClicked();
}

void Button::onResized() {
    engine::Button::onResized();
    // A caption set before the button had a size is first fitted here.
    layOutCaption();
}

std::unique_ptr<Button> button(std::string picture, std::function<void()> onClick) {
    return std::make_unique<Button>(Button::Faces{.normal = std::move(picture)}, std::move(onClick));
}

std::unique_ptr<Button> button(std::string picture, std::string caption, std::function<void()> onClick,
                               const TextStyle& style) {
    return button(Button::Faces{.normal = std::move(picture)}, std::move(caption), std::move(onClick), style);
}

std::unique_ptr<Button> button(Button::Faces faces, std::string caption, std::function<void()> onClick,
                               const TextStyle& style) {
    auto made = std::make_unique<Button>(std::move(faces), std::move(onClick));
    // An empty caption makes no label, so caption() stays null and updatePromptIcon treats the
    // button as a picture button.
    if (!caption.empty()) made->setCaption(std::move(caption), style);
    return made;
}

std::unique_ptr<Button> touchArea(Size size, std::function<void()> onClick) {
    auto area = button("", std::move(onClick));
    area->setSize(size);
    return area;
}

ClaimButton::ClaimButton(std::function<void()> onClaim, Faces faces) : Button(std::move(faces), std::move(onClaim)) {
    setState(ClaimState::Locked);
}

void ClaimButton::setState(ClaimState state) {
    // Locked and receivable share a caption and differ only in being enabled. Both tests name one
    // state, so a number outside the enum, such as 7, gets the locked look.
    setCaption(tr(state == ClaimState::Received ? "L_ylq" : "L_lq"));
    setEnabled(state == ClaimState::Receivable);
}

std::unique_ptr<ClaimButton> claimButton(ClaimState state, std::function<void()> onClaim) {
    auto made = std::make_unique<ClaimButton>(std::move(onClaim));
    made->setState(state);
    return made;
}

}  // namespace game::ui
