#include "shell/kit/PopUpMsgSprite.h"

#include "shell/kit/Effects.h"
#include "shell/kit/VisibleRect.h"
#include "shell/kit/Widgets.h"

namespace game {

PopUpMsgSprite::PopUpMsgSprite(std::string text) : NineSlice("AsecLVinfoBgN.png") {
    auto label = ui::label(std::move(text), font(28).wrapped(0.85f * width(), Align::Center));
    setSize({width(), label->height() + 40});
    add(std::move(label), centered().z(2));
    setName("toast");
    setScale(0.2f);
    run(createAnimate());
}

Action PopUpMsgSprite::createAnimate() {
    const Vec2 rise{0, 0.4f * VisibleRect::getVisibleSize().height};
    return {GeneralMethod::createPopupAnimate(1.2f, 0.1f, 0.1f), act::delay(1.2f),
            act::together({act::moveBy(0.3f, rise), act::fadeOut(0.3f)}), act::remove()};
}

}  // namespace game
