/*
 * Puts the clock icon, the formatted time and, during a speed-up, an arrow in one row; the rate is
 * read once, while the row is built.
 */
#include "base/buildings/UpgradeTime.h"

#include "events/ActivityData.h"
#include "shell/kit/Kit.h"

namespace game::ui {

NodePtr upgradeTime(int seconds) {
    const bool spedUp = ActivityData::getInstance().getRateUpWholePlayer() > 0;
    const TextStyle style = font(20).colored(spedUp ? color::kGreen : color::kWhite);
    auto line = row(6);
    line->push(picture("secLVtimeIcon.png")).setName("timeIcon");
    line->push(label(GeneralMethod::translateSecondsToDate(seconds), style)).setName("timeLabel");
    if (spedUp) line->push(picture("upJainTou.png")).setName("up");
    return line;
}

}  // namespace game::ui
