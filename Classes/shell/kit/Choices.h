#pragma once

#include "shell/kit/Buttons.h"

namespace game::ui {

/// A button that is on or off, with an optional text to its right.
class Toggle final : public Button {
public:
    struct Pictures {
        std::string off;
        std::string on;
    };

    /// `onChange` hears of taps only, after the state has changed.
    Toggle(bool on, std::function<void(bool on)> onChange, Pictures pictures = {"oper-PickOff.png", "oper-PickOn.png"});

    bool isOn() const { return on_; }
    void setOn(bool on);
    /// Adds a text beside the picture; tapping it works the toggle too.
    Toggle& describe(std::string text, const TextStyle& style = font(20));

private:
    void flip();

    Pictures pictures_;
    std::function<void(bool)> onChange_;
    bool on_ = false;
};

std::unique_ptr<Toggle> toggle(bool on, std::string text, std::function<void(bool on)> onChange,
                               const TextStyle& style = font(20));

/// Toggles of which exactly one is on. It is a member of their screen, which places them:
///
///     box.add(joinRule_.option(kAnyone, tr("L_any")), at(0.1f, 0.5f));
class RadioGroup : private Owner {
public:
    /// `onChoose` hears of a tap on an option that was not the chosen one.
    explicit RadioGroup(int chosen = 0, std::function<void(int value)> onChoose = {});

    std::unique_ptr<Toggle> option(int value, std::string text, const TextStyle& style = font(20));
    int chosen() const { return chosen_; }
    /// Calls nothing back.
    void choose(int value);

private:
    struct Option {
        int value;
        Weak<Toggle> toggle;
    };

    std::vector<Option> options_;
    std::function<void(int)> onChoose_;
    int chosen_;
};

}  // namespace game::ui
