#include "shell/kit/PopUpMsgSprite.h"

#include <algorithm>

#include "shell/kit/AlertBox.h"
#include "shell/kit/Effects.h"
#include "shell/kit/VisibleRect.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

/// Between the toast and an alert's frame, which its pop overshoots by a little.
constexpr float kGap = 8;

}  // namespace

PopUpMsgSprite::PopUpMsgSprite(std::string text) : NineSlice("AsecLVinfoBgN.png") {
    auto label = ui::label(std::move(text), font(28).wrapped(0.85f * width(), Align::Center));
    setSize({width(), label->height() + 40});
    add(std::move(label), centered().z(2));
    setName("toast");
    setScale(0.2f);
    run(createAnimate());
    everyFrame([this](float) { keepOffAlert(); });
}

Action PopUpMsgSprite::createAnimate() {
    const Vec2 rise{0, 0.4f * VisibleRect::getVisibleSize().height};
    return {GeneralMethod::createPopupAnimate(1.2f, 0.1f, 0.1f), act::delay(1.2f),
            act::together({act::moveBy(0.3f, rise), act::fadeOut(0.3f)}), act::remove()};
}

void PopUpMsgSprite::keepOffAlert() {
    const AlertBox* box = AlertBox::getInstance();
    if (!box || !box->isShown() || !parent()) return;
    const Rect panel = box->panel().worldBox();
    // The plate at its full size, whatever its pop has reached.
    const Vec2 middle = parent()->toWorld(position());
    const Rect plate{middle - Vec2{width() / 2, height() / 2}, size()};
    if (!plate.intersects(panel)) return;
    const float view = VisibleRect::getVisibleRect().top();
    const float above = std::max((panel.top() + view) / 2, panel.top() + kGap + height() / 2);
    const float lifted = std::min(above, view - height() / 2);
    // Only ever up, the way it floats off anyway; the rise carries the lift along.
    if (lifted > middle.y) setPosition(position() + Vec2{0, lifted - middle.y});
}

}  // namespace game
