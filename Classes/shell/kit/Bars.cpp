/*
 * Draws progress as a filled track with an optional text, and builds the countdown bar on top of
 * it. Fill levels go through shareOf, which turns done and total into a share from 0 to 1. TimeBar
 * fills up as the remaining time falls, and it can poll a function to keep itself current.
 */
#include "shell/kit/Bars.h"

#include <algorithm>

#include "shell/kit/Duration.h"
#include "shell/rules/Text.h"

namespace game::ui {

float shareOf(double done, double total) {
    // A total of zero or less gives an empty bar instead of a division by zero. 30 of 120 gives
    // 0.25, and 150 of 120 is held at 1.
    return total > 0 ? static_cast<float>(std::clamp(done / total, 0.0, 1.0)) : 0;
}

FillBar::FillBar(std::string_view track, std::string_view fill, float width)
    : NineSlice(track), fill_(add(ui::picture(fill))) {
    // Half the height difference is the rim: a track of 30 with a fill of 22 gives 4. A fill
    // taller than the track gives 0.
    const float rim = std::clamp((height() - fill_.height()) / 2, 0.f, 6.f);
    // A width of zero or less keeps the track picture's own.
    if (width > 0) setSize({width, height()});
    fill_.setSize({this->width() - 2 * rim, height() - 2 * rim});
    fill_.place(centered());
    fill_.setFill(0);
}

void FillBar::setShare(float share) {
    fill_.setFill(shareOf(share, 1));
}

void FillBar::setText(std::string text, const TextStyle& style) {
    // The label is made on first use, so a bar without text carries none.
    if (!text_) text_ = &add(label({}), centered().z(1));
    text_->setStyle(style.fitted(0.95f * width()));
    text_->setText(std::move(text));
}

void FillBar::setProgress(std::int64_t done, std::int64_t total) {
    setShare(shareOf(static_cast<double>(done), static_cast<double>(total)));
    // The text shows the raw numbers, so 150/120 can stand on a bar that is simply full.
    setText(fmt::format("{}/{}", done, total));
}

std::unique_ptr<FillBar> fillBar(std::string_view track, std::string_view fill, float width) {
    return std::make_unique<FillBar>(track, fill, width);
}

TimeBar::TimeBar(int total, int remaining, std::string_view description, std::string_view fill, float width)
    : FillBar("secLVtimeBarBg.png", fill, width), total_(total) {
    updateProgressBar(remaining);
    if (!description.empty()) setText(fmt::format("{} {}", description, ui::countdownText(remaining)));
}

void TimeBar::updateProgressBar(int remaining) {
    // With 25 of 100 seconds left the share is 0.75. The conversion to double comes before the
    // subtraction, which so cannot overflow an int.
    setShare(shareOf(static_cast<double>(total_) - remaining, total_));
    setText(ui::countdownText(remaining));
}

void TimeBar::follow(std::function<int()> remaining) {
    // The function is called each frame, so whatever it reads must outlive the bar. The bar is
    // redrawn only when the value changes.
    everyFrame([this, remaining, shown = remaining()](float) mutable {
        const int now = remaining();
        if (std::exchange(shown, now) != now) updateProgressBar(now);
    });
}

}  // namespace game::ui

namespace game::GeneralMethod {

std::unique_ptr<ui::TimeBar> createProgressBar(int total, int remaining, std::string_view description,
                                               std::string_view fill, float width) {
    return std::make_unique<ui::TimeBar>(total, remaining, description, fill, width);
}

}  // namespace game::GeneralMethod
