/*
 * Moves and scales a content node inside a clipped view, driven by touches, the wheel, callers and
 * a step each frame. One motion state decides what a frame does: a drag measures the finger's
 * speed, a coast spends it once the fingers are gone, and a glide follows a timed path. Changes of
 * offset go through `moveContent`, which runs the derived hook and then the callback. That
 * callback may scroll again or take the view away, so a coast and a glide check the state before
 * they come to rest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/core/Notify.h"

namespace engine {
namespace {

/// The share of a finger's movement that the content follows beyond its limits.
constexpr float kOverscrollGrip = 0.4f;
// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kOverscrollFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 30;

constexpr float kRestSpeed = 12;
constexpr float kFastestFling = 4000;
constexpr float kRestDistance = 0.5f;
constexpr float kLongestStep = 1.0f / 60;

constexpr float kZoomPerNotch = 1.1f;
constexpr float kScrollPerNotch = 70;
constexpr float kWheelGlideSeconds = 0.12f;

// Splitting a time into steps leaves the same share as taking it whole. At rate 4, a quarter of a
// second leaves e^-1, about 37%.
float remainingAfter(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// One axis of a content that has been let go.
void coastAxis(float& position, float& speed, float low, float high, bool bounces, float seconds) {
    position += speed * seconds;
    const float limit = std::clamp(position, low, high);
    speed *= remainingAfter(position == limit ? kFriction : kOverscrollFriction, seconds);
    // Exponential decay never reaches 0 by itself, so a slow remainder is cut off.
    if (std::abs(speed) < kRestSpeed) speed = 0;
    const float beyond = (position - limit) * remainingAfter(kSpringBack, seconds);
    // Landing exactly on the limit is what lets `coast` find the motion settled. From 100 points
    // beyond, a step of 1/60 s leaves about 79.
    position = bounces && std::abs(beyond) >= kRestDistance ? limit + beyond : limit;
}

/// One axis of a dragged content: the part of the way that lies beyond the limits counts for less.
float dragAxis(float position, float delta, float low, float high) {
    const float limit = std::clamp(position, low, high);
    // The earlier resistance is undone before the new movement is added, so a finger that turns
    // back retraces its way. With a limit of 0, position 20 and delta 10 give 20 / 0.4 + 10 = 60,
    // and 60 * 0.4 = 24.
    const float unresisted = limit + (position - limit) / kOverscrollGrip + delta;
    const float newLimit = std::clamp(unresisted, low, high);
    return newLimit + (unresisted - newLimit) * kOverscrollGrip;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : Node(viewSize),
      content_(&add(std::make_unique<Node>(viewSize))),
      direction_(direction),
      viewHeight_(viewSize.height) {
    setClipsChildren(true);
    setTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch& touch) { lift(touch.id); },
        .role = TouchListener::Role::Scroller,
    });
    everyFrame([this](float seconds) { advance(seconds); });
}

ScrollView::~ScrollView() = default;

// Offset

void ScrollView::setContentSize(Size size) {
    // The offset counts from the content's foot, so added height must push the content down to
    // keep its top in place. In a view 100 high, growing from 100 to 300 takes the offset from 0
    // to -200.
    const float growth = (size.height - content_->height()) * zoom();
    content_->setSize(size);
    shiftContent({0, -growth});
}

void ScrollView::onResized() {
    shiftContent({0, height() - std::exchange(viewHeight_, height())});
}

/// Follows a change of size without disturbing a motion, which finds its own way back within the limits.
void ScrollView::shiftContent(Vec2 shift) {
    // Both ends of a glide move too, or its next frame would jump back to the old path.
    glide_.from += shift;
    glide_.to += shift;
    const bool mayOverscroll = bounces_ && (motion_ == Motion::Dragged || motion_ == Motion::Coasting);
    moveContent(mayOverscroll ? offset() + shift : limited(offset() + shift));
}

Vec2 ScrollView::offset() const {
    return content_->position();
}

Vec2 ScrollView::minOffset() const {
    // Content 60 high in a view of 100 gives 40 here and in `maxOffset`. So low never exceeds
    // high, as `std::clamp` requires, and the content stays at the top.
    return {std::min(width() - content_->width() * zoom(), 0.0f), height() - content_->height() * zoom()};
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(minOffset().y, 0.0f)};
}

Vec2 ScrollView::limited(Vec2 offset) const {
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {direction_ == Direction::Vertical ? 0 : vector.x, direction_ == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::moveContent(Vec2 offset) {
    const bool moved = offset != content_->position();
    content_->setPosition(offset);
    // Even unmoved, a resized or zoomed view shows another part of the content.
    didScroll();
    if (moved) notify(onScroll);
}

void ScrollView::setOffset(Vec2 offset) {
    onLayout();
    velocity_ = {};
    if (!isDragging()) motion_ = Motion::Resting;
    moveContent(limited(offset));
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
    onLayout();
    if (seconds <= 0) setOffset(target);
    glide_ = {offset(), limited(target), seconds};
    motion_ = Motion::Gliding;
}

void ScrollView::scrollToTop() {
    onLayout();
    setOffset({offset().x, minOffset().y});
}

void ScrollView::scrollToBottom() {
    onLayout();
    setOffset({offset().x, maxOffset().y});
}

void ScrollView::centerOn(Vec2 contentPoint, float seconds) {
    const Vec2 target = size().center() - contentPoint * zoom();
    if (seconds > 0) return scrollTo(target, seconds);
    setOffset(target);
}

void ScrollView::reveal(const Node& node) {
    onLayout();
    const Rect box = node.worldBox();
    // In the coordinates of a view 100 wide, a node from 90 to 130 shifts by -30, and one from 20
    // to 170 by -20, which shows its left edge.
    const Vec2 low = toLocal(box.origin);
    const Vec2 high = toLocal(box.at(Anchor::TopRight));
    // Of a node larger than the view, the top left is shown.
    const Vec2 shift{std::max(-low.x, std::min(width() - high.x, 0.0f)),
                     std::min(height() - high.y, std::max(-low.y, 0.0f))};
    setOffset(offset() + shift);
}

Rect ScrollView::visibleContent() const {
    return {-offset() / zoom(), size() * (1 / zoom())};
}

// Zoom

float ScrollView::zoom() const {
    return content_->scale().x;
}

void ScrollView::setZoom(float zoom) {
    zoomAbout(size().center(), zoom);
}

void ScrollView::setZoomRange(float least, float most) {
    constexpr float kLeastPossible = 0.01f;
    leastZoom_ = std::max(least, kLeastPossible);
    mostZoom_ = std::max(most, leastZoom_);
    setZoom(zoom());
}

void ScrollView::zoomAbout(Vec2 point, float wanted) {
    const float before = zoom();
    const float after = std::clamp(wanted, leastZoom_, mostZoom_);
    if (after == before) return;
    // Keeps the content under `about` in place: offset -100, doubled about 50, becomes 50 - 150 *
    // 2 = -250, and the content's point 150 still lies at 50.
    const auto rescaled = [ratio = after / before](Vec2 offset, Vec2 about) {
        return about + (offset - about) * ratio;
    };
    glide_.from = rescaled(glide_.from, point);
    // The goal is rescaled about the view's centre, so the glide still ends with the same point in
    // the middle.
    glide_.to = rescaled(glide_.to, size().center());
    content_->setScale(after);
    moveContent(limited(rescaled(offset(), point)));
    notify(onZoom);
}

// Touches

void ScrollView::setBounces(bool bounces) {
    bounces_ = bounces;
}

bool ScrollView::isTouchEnabled() const {
    return touchEnabled_;
}

void ScrollView::setTouchEnabled(bool enabled) {
    // Turning touches off lifts the fingers, so a drag under way ends in a coast and its later
    // moves find no finger.
    touchEnabled_ = enabled;
    while (!enabled && !fingers_.empty()) lift(fingers_.back().id);
}

bool ScrollView::isDragging() const {
    return motion_ == Motion::Dragged;
}

bool ScrollView::isMoving() const {
    return motion_ != Motion::Resting;
}

Claim ScrollView::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || fingers_.size() == 2 || !hits(touch.location) || !isShown()) return Claim::Ignore;
    if (touch.wheel != 0) return turnWheel(toLocal(touch.location), touch.wheel) ? Claim::Swallow : Claim::Ignore;
    mayClick_ = fingers_.empty() && touch.controlClaim != Claim::Swallow;
    onButton_ = touch.controlClaim != Claim::Ignore;
    fingers_.push_back({touch.id, toLocal(touch.location)});
    // A touch stops a coast: the speed is gone, and `advance` holds the content while a finger is
    // down.
    velocity_ = draggedThisFrame_ = {};
    return Claim::Share;
}

bool ScrollView::turnWheel(Vec2 point, float notches) {
    if (!fingers_.empty()) return false;
    if (leastZoom_ < mostZoom_) {
        // Like a pinch, it ends in `onRest`.
        if (motion_ == Motion::Resting) motion_ = Motion::Coasting;
        zoomAbout(point, zoom() * std::pow(kZoomPerNotch, notches));
        return true;
    }
    if (alongAxes(maxOffset() - minOffset()) == Vec2()) return false;
    const Vec2 step = direction_ == Direction::Horizontal ? Vec2{notches, 0} : Vec2{0, -notches};
    // Quick notches add up from the glide's goal, not from the place reached so far: two of them
    // go 140 points.
    scrollTo((motion_ == Motion::Gliding ? glide_.to : offset()) + step * kScrollPerNotch, kWheelGlideSeconds);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    const auto finger =
        std::find_if(fingers_.begin(), fingers_.end(), [&](Finger down) { return down.id == touch.id; });
    if (finger == fingers_.end() || !(isDragging() || startsDrag(touch))) return;
    motion_ = Motion::Dragged;
    mayClick_ = false;
    const Vec2 point = toLocal(touch.location);
    if (fingers_.size() == 2) return pinch(*finger, point);
    // The finger's point is not updated before the drag starts, so the first step makes up for the
    // whole stroke so far.
    drag(point - std::exchange(finger->point, point));
}

/// A view leaves a stroke across its direction to the views around or inside it.
bool ScrollView::startsDrag(const Touch& touch) const {
    const Vec2 stroke = touch.location - touch.start;
    const Vec2 along = alongAxes(stroke);
    return fingers_.size() == 2 || (!touch.isTap() && along.length() >= (stroke - along).length());
}

void ScrollView::drag(Vec2 delta) {
    delta = alongAxes(delta);
    draggedThisFrame_ += delta;
    if (!bounces_) return moveContent(limited(offset() + delta));
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    moveContent({dragAxis(offset().x, delta.x, low.x, high.x), dragAxis(offset().y, delta.y, low.y, high.y)});
}

/// Zooms about the other finger, so that the content stays under both.
void ScrollView::pinch(Finger& moved, Vec2 point) {
    const Vec2 other = fingers_[&moved == &fingers_[0] ? 1 : 0].point;
    // The old span is measured while the new point is stored. Spans of 100 and then 150 zoom by
    // 1.5. An old span under one point is skipped, as dividing by it would make the zoom leap.
    const float spanBefore = std::exchange(moved.point, point).distanceTo(other);
    if (spanBefore >= 1) zoomAbout(other, zoom() * point.distanceTo(other) / spanBefore);
}

void ScrollView::touchEnded(const Touch& touch) {
    if (!lift(touch.id) || !mayClick_ || !touch.isTap() || !isShown()) return;
    didClick(touch.location);
    if (isInScene()) notify(onClick, touch.location);
}

bool ScrollView::lift(int fingerId) {
    if (std::erase_if(fingers_, [fingerId](Finger finger) { return finger.id == fingerId; }) == 0) return false;
    if (fingers_.empty() && isDragging()) motion_ = Motion::Coasting;
    return true;
}

// Motion

void ScrollView::advance(float seconds) {
    if (motion_ == Motion::Gliding) return glide(seconds);
    if (motion_ == Motion::Coasting && fingers_.empty()) return coast(seconds);
    if (motion_ != Motion::Dragged || seconds <= 0) return;

    const Vec2 measured = std::exchange(draggedThisFrame_, {}) / seconds;
    // Smooths over frames: at 60 a second, about 61% of the old speed stays. A finger that rests
    // before it lifts measures 0, so the speed fades and nothing is flung.
    velocity_ = measured + (velocity_ - measured) * remainingAfter(kVelocitySmoothing, seconds);
    if (const float speed = velocity_.length(); speed > kFastestFling) velocity_ = velocity_ * (kFastestFling / speed);
}

void ScrollView::coast(float seconds) {
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    Vec2 position = offset();
    const auto hasSettled = [&] { return velocity_ == Vec2() && position == limited(position); };
    for (; seconds > 0 && !hasSettled(); seconds -= kLongestStep) {
        const float step = std::min(seconds, kLongestStep);
        coastAxis(position.x, velocity_.x, low.x, high.x, bounces_, step);
        coastAxis(position.y, velocity_.y, low.y, high.y, bounces_, step);
    }
    // Read before `moveContent`, whose callback may change the speed or start a glide.
    const bool settled = hasSettled();
    moveContent(position);
    if (settled && motion_ == Motion::Coasting) comeToRest();
}

void ScrollView::glide(float seconds) {
    glide_.elapsed += seconds;
    const bool arrived = glide_.elapsed >= glide_.seconds;
    // Limited again, since the content's size or zoom may have changed during the glide.
    const Vec2 target = limited(glide_.to);
    moveContent(arrived ? target
                        : glide_.from + (target - glide_.from) * ease::sineOut(glide_.elapsed / glide_.seconds));
    // `onScroll` may have started another glide.
    if (motion_ == Motion::Gliding && glide_.elapsed >= glide_.seconds) comeToRest();
}

void ScrollView::comeToRest() {
    // The state is set first, so that a scroll started by a handler of `onRest` is not
    // overwritten.
    motion_ = Motion::Resting;
    velocity_ = {};
    if (isInScene()) notify(onRest);
}

}  // namespace engine
