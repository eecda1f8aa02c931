#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A thumb dragged along a track to choose a whole number. It is as large as its track, anchored at its centre, and
/// swallows its touches.
class Slider : public Node {
public:
    /// `fill`, when not empty, is drawn over the track up to the thumb. When it is the track's own picture, the track
    /// is drawn grey and dark, so that only the part up to the thumb shows the picture as it is. `setSize` stretches
    /// the track.
    Slider(std::string_view track, std::string_view fill, std::string_view thumb);
    ~Slider() override;

    /// 0 to 100 until set. A `most` below `least` counts as `least`. Moves the value into the range.
    void setRange(int least, int most);
    int least() const;
    int most() const;
    int value() const;
    /// Kept within the range.
    void setValue(int value);
    void setEnabled(bool enabled);
    /// For putting a label on.
    Node& thumb() const;

    /// The value has changed, by a finger or by a setter.
    std::function<void(int value)> onChange;

protected:
    void onResized() override;

private:
    Claim touchBegan(const Touch& touch);
    void dragTo(Vec2 world);
    void refresh();

    Node& track_;
    Node& fill_;
    Node& thumb_;
    /// How much smaller the fill's picture is than the track's.
    Size fillMargin_;
    /// From the finger to the middle of the thumb, so that a grabbed thumb does not jump.
    float grip_ = 0;
    int least_ = 0;
    int most_ = 100;
    int value_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
