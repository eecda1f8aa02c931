/*
 * Shows the picture that fits the button's state and turns the touch of a single finger into a
 * click. A touch that is claimed stores its id in finger_; later events with another id are
 * ignored. Moving only updates the pressed look, while lifting decides on the click. The enclosing
 * menu and scroll views are looked up anew at each event.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Notify.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pictures.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

Button::Button(Faces faces, std::function<void()> onClick) : faces_(std::move(faces)), onClick_(std::move(onClick)) {
    setAnchor(Anchor::Center);
    showFace();
    if (face_) setSize(face_->size());
    setTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch&) { endPress(); },
        .role = TouchListener::Role::Control,
    });
}

Button::~Button() = default;

void Button::setFaces(Faces faces) {
    faces_ = std::move(faces);
    showFace();
}

const std::string& Button::picture() const {
    // Disabled goes before pressed; a state without its own picture falls back to the normal one.
    const std::string& own = !enabled_ ? faces_.disabled : pressed_ ? faces_.pressed : faces_.normal;
    return own.empty() ? faces_.normal : own;
}

void Button::setOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // Forgetting the finger makes the rest of its touch count for nothing, even if the button is
    // enabled again before it lifts.
    finger_.reset();
    pressed_ = false;
    showFace();
    onStateChanged();
}

void Button::click() {
    if (enabled_) onClicked();
}

PressRule Button::pressRule() const {
    const Menu* menu = ancestor<Menu>();
    return menu ? menu->pressRule() : PressRule();
}

void Button::onClicked() {
    notify(onClick_);
}

void Button::draw(Renderer& renderer) {
    if (!face_) return;
    if (pressed_ && faces_.pressed.empty()) renderer.brush().look = Look::Bright;
    if (!enabled_ && faces_.disabled.empty()) renderer.brush().look = Look::Gray;
    face_->drawSliced(renderer, size());
}

Claim Button::touchBegan(const Touch& touch) {
    if (!enabled_ || finger_ || !hits(touch.location) || !isShown()) return Claim::Ignore;
    Menu* menu = ancestor<Menu>();
    // lastPressed_ is not cleared on release, so its finger_ tells whether that button is still
    // held, including by a finger that has slid off.
    if (menu && (!menu->accepts(touch) || (menu->lastPressed_ && menu->lastPressed_->finger_))) return Claim::Ignore;
    const Claim claim = pressRule().claim;
    if (claim == Claim::Ignore) return claim;
    if (menu) menu->lastPressed_ = this;
    finger_ = touch.id;
    setPressed(true);
    return claim;
}

void Button::touchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Scrolling drops the finger for good, whereas sliding off below keeps it, so that coming back
    // presses again.
    if (isBeingScrolled()) return endPress();
    setPressed(pressRule().holdsOn || hits(touch.location));
}

void Button::touchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    const PressRule rule = pressRule();
    // With cancelsOnDrag, a distance of exactly 5 still clicks and 6 does not.
    const bool dragged = isBeingScrolled() || (rule.cancelsOnDrag && touch.distanceFromStart() > kDragDistance);
    // Judged before the release, whose feedback may change the button's size.
    const bool clicked = !dragged && (rule.holdsOn || hits(touch.location)) && isShown();
    // The press ends before the click because the callback may remove the button; no member is
    // used after it.
    endPress();
    if (clicked) click();
}

void Button::endPress() {
    finger_.reset();
    setPressed(false);
}

bool Button::isBeingScrolled() const {
    for (const auto* view = ancestor<ScrollView>(); view; view = view->ancestor<ScrollView>()) {
        if (view->isDragging()) return true;
    }
    return false;
}

void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) == pressed) return;
    showFace();
    onStateChanged();
}

void Button::showFace() {
    face_ = pictures::find(picture());
}

}  // namespace engine
