#pragma once

#include "engine/widgets/Slider.h"
#include "shell/kit/Buttons.h"

namespace game::ui {

/// Chooses how many: a slider between a minus and a plus button (named "slider", "minus" and "plus"), with the number
/// on its thumb. Each button is disabled at its end of the range, and the slider when the range holds one number; what
/// is disabled looks faded.
class QuantitySlider final : public Node {
public:
    /// Starts at `least`.
    QuantitySlider(float width, int least, int most);

    int value() const { return slider_->value(); }
    int most() const { return slider_->most(); }
    /// Kept within the range.
    void setValue(int value) { slider_->setValue(value); }
    /// A `most` below `least` counts as `least`.
    void setRange(int least, int most);
    /// While the number may not be raised, the plus button is disabled and the slider goes no higher than it stands;
    /// at the least it is disabled too.
    void setRaisable(bool raisable);

    /// The value has changed, by a finger or by a setter.
    std::function<void(int value)> onChange;

private:
    void refresh();

    Button* minus_;
    Button* plus_;
    Slider* slider_;
    Label* number_;
    bool raisable_ = true;
    int ceiling_ = 0;
};

}  // namespace game::ui
