#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A thumb dragged along a track to choose a whole number. It is as large as its track, anchored at its centre, and
/// swallows its touches.
class Slider : public Node {
public:
    /// `fill`, when not empty, is drawn over the track up to the thumb. `setSize` stretches the track.
    Slider(std::string_view track, std::string_view fill, std::string_view thumb);
    ~Slider() override;

    /// A `most` below `least` counts as `least`. Moves the value into the range.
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
};

}  // namespace engine
