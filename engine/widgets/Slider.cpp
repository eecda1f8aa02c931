/*
 * Shows a whole number as a thumb and a fill along a track. Drags, range changes and callers all
 * go through `setValue`, which clamps the number, redraws and then reports a change. The parts are
 * placed from the value, not from the finger, so a drag moves them in whole steps.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/core/Notify.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Over the grey of an empty track.
constexpr Color kEmptyTrack{120, 120, 120};

}  // namespace

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : track_(add(std::make_unique<NineSlice>(track))),
      fill_(add(std::make_unique<NineSlice>(fill))),
      thumb_(add(std::make_unique<Sprite>(thumb))) {
    // A fill much shorter than the track is meant to be stretched, not to lie that far inside it.
    const float thinner = std::max(track_.height() - fill_.height(), 0.0f);
    // A track of 200 by 20 with a fill of 190 by 14 gives margins of 6 and 6. They come from the
    // pictures' first sizes, so they are taken before a resize stretches the track.
    fillMargin_ = {std::clamp(track_.width() - fill_.width(), 0.0f, thinner), thinner};
    if (!fill.empty() && fill == track) {
        track_.setLook(Look::Gray);
        track_.setTint(kEmptyTrack);
    }
    setAnchor(Anchor::Center);
    setSize(track_.size());
    setTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { dragTo(touch.location); },
    });
}

Slider::~Slider() = default;

void Slider::setRange(int least, int most) {
    least_ = least;
    // Keeps the range valid for `std::clamp`: 5 to 2 becomes 5 to 5.
    most_ = std::max(least, most);
    setValue(value_);
}

int Slider::least() const {
    return least_;
}

int Slider::most() const {
    return most_;
}

int Slider::value() const {
    return value_;
}

void Slider::setValue(int value) {
    value = std::clamp(value, least_, most_);
    const bool changed = std::exchange(value_, value) != value;
    refresh();
    if (changed) notify(onChange, value);
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (Node* part : {&fill_, &thumb_}) part->setLook(enabled ? Look::Plain : Look::Gray);
}

Node& Slider::thumb() const {
    return thumb_;
}

void Slider::onResized() {
    track_.setSize(size());
    track_.place(centered());
    refresh();
}

Claim Slider::touchBegan(const Touch& touch) {
    if (!enabled_ || touch.wheel != 0 || !isShown() || isClippedAt(touch.location)) return Claim::Ignore;
    // A thin track is as easy to hit as its thumb.
    const float reach = std::max(height(), thumb_.box().size.height);
    const Vec2 point = toLocal(touch.location);
    const bool onThumb = thumb_.box().contains(point);
    if (!onThumb && !Rect{{0, (height() - reach) / 2}, {width(), reach}}.contains(point)) return Claim::Ignore;
    // Remembers where on the thumb the finger lies, so that the thumb does not jump under it.
    grip_ = onThumb ? thumb_.x() - point.x : 0;
    if (!onThumb) dragTo(touch.location);
    return Claim::Swallow;
}

void Slider::dragTo(Vec2 world) {
    if (!enabled_ || width() <= 0) return;
    const double share = std::clamp((toLocal(world).x + grip_) / width(), 0.0f, 1.0f);
    // With a range of 0 to 4, a width of 200 and no grip, a finger at 70 gives 0.35, then 1.4,
    // then 1.
    setValue(static_cast<int>(std::round(std::lerp(least_, most_, share))));
}

void Slider::refresh() {
    // Taken in doubles, as the difference of two distant ints could overflow.
    const double span = static_cast<double>(most_) - least_;
    const float share = span > 0 ? static_cast<float>((static_cast<double>(value_) - least_) / span) : 0;
    thumb_.setPosition(size().at({share, 0.5f}));
    // Half way along a width of 200 with a margin of 6, the fill is 97 wide and starts 3 from the
    // left.
    fill_.setSize({(width() - fillMargin_.width) * share, height() - fillMargin_.height});
    fill_.place(inside(Anchor::Left, {fillMargin_.width / 2, 0}));
    // A picture's rims are drawn whole at any width, so at the start nothing is better than a stub.
    fill_.setVisible(share > 0);
}

}  // namespace engine
