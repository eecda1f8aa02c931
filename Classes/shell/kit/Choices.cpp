/*
 * Keeps on/off buttons in step with their state and joins several into a group with one chosen
 * value. A tap runs flip, which calls back, while setOn changes the state silently; the group's
 * tap handler relies on this to set its toggles without setting off their callbacks.
 */
#include "shell/kit/Choices.h"

#include "shell/kit/Widgets.h"

namespace game::ui {

// The base is built before the members, so it copies the off picture before pictures_ takes the
// strings over.
Toggle::Toggle(bool on, std::function<void(bool)> onChange, Pictures pictures)
    : Button({.normal = pictures.off}, [this] { flip(); }),
      pictures_(std::move(pictures)),
      onChange_(std::move(onChange)) {
    setOn(on);
}

void Toggle::setOn(bool on) {
    on_ = on;
    setFaces({.normal = on ? pictures_.on : pictures_.off});
}

Toggle& Toggle::describe(std::string text, const TextStyle& style) {
    add(label(std::move(text), style), at(1, 0.5f, Anchor::Left).offset(6, 0)).onTap([this] { click(); });
    return *this;
}

void Toggle::flip() {
    setOn(!on_);
    if (onChange_) onChange_(on_);
}

std::unique_ptr<Toggle> toggle(bool on, std::string text, std::function<void(bool)> onChange, const TextStyle& style) {
    auto made = std::make_unique<Toggle>(on, std::move(onChange));
    if (!text.empty()) made->describe(std::move(text), style);
    return made;
}

RadioGroup::RadioGroup(int chosen, std::function<void(int)> onChoose)
    : onChoose_(std::move(onChoose)), chosen_(chosen) {}

std::unique_ptr<Toggle> RadioGroup::option(int value, std::string text, const TextStyle& style) {
    const auto tapped = guard([this, value](bool) {
        // Compared before choose overwrites chosen_. A tap on the chosen option has already
        // flipped it off, and choose turns it on again.
        const bool changed = value != chosen_;
        choose(value);
        if (changed && onChoose_) onChoose_(value);
    });
    auto made = toggle(value == chosen_, std::move(text), tapped, style);
    options_.push_back({value, *made});
    return made;
}

void RadioGroup::choose(int value) {
    chosen_ = value;
    for (const Option& option : options_) {
        if (option.toggle) option.toggle->setOn(option.value == value);
    }
}

}  // namespace game::ui
