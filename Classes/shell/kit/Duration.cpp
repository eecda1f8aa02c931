#include "shell/kit/Duration.h"

#include "shell/rules/Text.h"

namespace game::ui {

NodePtr duration(int seconds, const TextStyle& style, bool spedUp) {
    constexpr Size kClock{26, 26};
    auto line =
        row(6, picture("secLVtimeIcon.png", kClock),
            label(GeneralMethod::translateSecondsToDate(seconds), spedUp ? style.colored(color::kGreen) : style));
    if (spedUp) line->push(picture("upJainTou.png")).setName("up");
    return line;
}

}  // namespace game::ui
