#include "shell/kit/QuantitySlider.h"

#include "shell/kit/Widgets.h"

namespace game::ui {
namespace {

/// Between the thumb at either end and the button there.
constexpr float kThumbGap = 14;
/// The steel of the buttons barely changes in grey, so what cannot be used is faded as well.
constexpr int kFaded = 110;

void showUsable(Node& node, bool usable) {
    node.setOpacity(usable ? 255 : kFaded);
}

}  // namespace

QuantitySlider::QuantitySlider(float width, int least, int most) {
    minus_ = &add(button("secLVNumL.png", [this] { setValue(value() - 1); }));
    plus_ = &add(button("secLVNumR.png", [this] { setValue(value() + 1); }));
    setSize({width, minus_->height()});
    minus_->place(inside(Anchor::Left).named("minus"));
    plus_->place(inside(Anchor::Right).named("plus"));

    slider_ = &add(std::make_unique<Slider>("secLVNumLine.png", "secLVNumLine.png", "secLVNumBn.png"),
                   centered().named("slider"));
    Node& thumb = slider_->thumb();
    // The thumb's middle travels the track, so half of it stands out at each end.
    slider_->setSize({width - minus_->width() - plus_->width() - thumb.width() - 2 * kThumbGap, slider_->height()});
    // The number keeps clear of the grip marks at the thumb's ends.
    number_ = &thumb.add(label({}, font(22).colored(color::kBlack).fitted(0.7f * thumb.width())), centered());

    setRange(least, most);
    slider_->onChange = [this](int value) {
        if (!raisable_ && value > ceiling_) {
            slider_->setValue(ceiling_);
            return;
        }
        refresh();
        if (onChange) onChange(value);
    };
}

void QuantitySlider::setRange(int least, int most) {
    slider_->setRange(least, most);
    refresh();
}

void QuantitySlider::setRaisable(bool raisable) {
    raisable_ = raisable;
    ceiling_ = value();
    refresh();
}

void QuantitySlider::refresh() {
    number_->setText(std::to_string(value()));
    minus_->setEnabled(value() > slider_->least());
    plus_->setEnabled(raisable_ && value() < slider_->most());
    const bool movable = slider_->least() < slider_->most() && (raisable_ || value() > slider_->least());
    slider_->setEnabled(movable);
    showUsable(*minus_, minus_->isEnabled());
    showUsable(*plus_, plus_->isEnabled());
    showUsable(*slider_, movable);
}

}  // namespace game::ui
