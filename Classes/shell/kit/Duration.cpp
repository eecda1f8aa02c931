#include "shell/kit/Duration.h"

#include <algorithm>

#include "shell/Locallanguage.h"
#include "shell/rules/Text.h"

namespace game::ui {

namespace {

/// The text keys of a countdown's two largest units, from days and hours down to seconds alone.
struct UnitKeys {
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

std::string countdownIn(int seconds, const UnitKeys& keys) {
    const auto language = Locallanguage::share().localizedType;
    if (language == LanguageType::English || Locallanguage::share().isChinese())
        return GeneralMethod::translateSecondsToDate(seconds);
    // The other languages word their units in the text table, in the same two largest units.
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours / 24 != 0) return tr(keys.days, {{"d", hours / 24}, {"h", hours % 24}});
    if (hours != 0) return tr(keys.hours, {{"h", hours}, {"m", minutes}});
    if (minutes != 0) return tr(keys.minutes, {{"m", minutes}, {"s", seconds % 60}});
    return tr(keys.seconds, {{"s", seconds}});
}

}  // namespace

std::string countdownText(int seconds) {
    return countdownIn(seconds, {"L_djstx", "L_djsxf", "L_djsfm", "L_djsm"});
}

std::string shortCountdownText(int seconds) {
    return countdownIn(seconds, {"L_djstxj", "L_djsxfj", "L_djsfmj", "L_djsmj"});
}

NodePtr duration(int seconds, const TextStyle& style, bool spedUp) {
    constexpr Size kClock{26, 26};
    auto line = row(6, picture("secLVtimeIcon.png", kClock),
                    label(countdownText(seconds), spedUp ? style.colored(color::kGreen) : style));
    if (spedUp) line->push(picture("upJainTou.png")).setName("up");
    return line;
}

}  // namespace game::ui
