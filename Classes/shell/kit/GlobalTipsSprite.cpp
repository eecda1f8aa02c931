/*
 * Moves a text banner by shares of the visible height while it fades. The label is made on first
 * use and then reused. The task message runs its whole sequence itself, while the other two
 * animations are returned for the caller to run.
 */
#include "shell/kit/GlobalTipsSprite.h"

#include "shell/kit/VisibleRect.h"

namespace game {
namespace {

/// Fades while moving up by a share of the visible height.
Action glide(float share, int opacity) {
    constexpr float kSeconds = 0.3f;
    const Vec2 offset{0, share * VisibleRect::getVisibleSize().height};
    return act::together({act::moveBy(kSeconds, offset), act::fadeTo(kSeconds, opacity)});
}

}  // namespace

void GlobalTipsSprite::setLabelString(std::string text) {
    if (!label_) label_ = &add(ui::label({}, font(28).fitted(0.92f * width())), centered());
    label_->setText(std::move(text));
}

Action GlobalTipsSprite::createAnimate() {
    setOpacity(0);
    return glide(-0.1f, 255);
}

Action GlobalTipsSprite::createDisApperAni() {
    return {act::delay(1), glide(-0.05f, 0), act::remove()};
}

void GlobalTipsSprite::setTaskMsg(std::string text) {
    setLabelString(std::move(text));
    label_->setTextColor(color::kPaleYellow);
    // The first glide only fades towards 255, so it needs a transparent start to be seen fading
    // in.
    setOpacity(0);
    run({glide(0.1f, 255), act::delay(1), glide(-0.1f, 0), act::remove()});
}

}  // namespace game
