#pragma once

#include "shell/kit/Widgets.h"

namespace game::ui {

/// The done share of a total, 0 to 1; 0 when the total is not positive.
float shareOf(double done, double total);

/// A track with a fill and, once it has one, a text in its middle.
class FillBar : public NineSlice {
public:
    /// At the track's width unless one is given.
    FillBar(std::string_view track, std::string_view fill, float width = 0);

    void setShare(float share);
    float share() const { return fill_.fill(); }
    void setText(std::string text, const TextStyle& style = font(15).shadowed({1, -1}));
    /// Fills to `done` of `total` and reads "done/total".
    void setProgress(std::int64_t done, std::int64_t total);

private:
    Sprite& fill_;
    Label* text_ = nullptr;
};

std::unique_ptr<FillBar> fillBar(std::string_view track, std::string_view fill, float width = 0);

/// The bar of a running countdown: it fills as the time runs out and shows what is left.
class TimeBar final : public FillBar {
public:
    /// The description stands before the time until the first update.
    TimeBar(int total, int remaining, std::string_view description, std::string_view fill, float width);

    void updateProgressBar(int remaining);
    /// Keeps the bar up to date by itself, asking each frame.
    void follow(std::function<int()> remaining);

private:
    int total_;
};

}  // namespace game::ui

namespace game::GeneralMethod {

std::unique_ptr<ui::TimeBar> createProgressBar(int total, int remaining, std::string_view description = {},
                                               std::string_view fill = "secLVtimeBar.png", float width = 0);

}  // namespace game::GeneralMethod
