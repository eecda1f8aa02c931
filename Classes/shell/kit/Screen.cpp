/*
 * Sizes a modal layer to the visible area and, once it is attached, moves it to the spot its
 * parent calls for.
 */
#include "shell/kit/Screen.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/VisibleRect.h"

namespace game {

Screen::Screen() : Layer(VisibleRect::getVisibleSize()) {
    swallowTouches();
}

void Screen::close() {
    remove();
}

void Screen::onAttached() {
    setPosition(restingPosition());
}

void Screen::dim(std::uint8_t alpha) {
    add(std::make_unique<ColorBox>(color::kBlack.withAlpha(alpha), size()), atZ(-1));
}

Vec2 Screen::restingPosition() const {
    // In a scene the visible area need not start at the origin; in another screen it does, so a
    // nested screen rests at zero.
    return dynamic_cast<const Scene*>(parent()) ? VisibleRect::leftBottom() : Vec2();
}

Node& runningScene() {
    return Director::get().scene();
}

}  // namespace game
