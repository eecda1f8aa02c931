/*
 * Plays a rise in battle power as a chain of steps, each started by the one before: the old number
 * pops up, a timer counts it up to the new one, the gain appears, and the node removes itself.
 */
#include "base/power/BattlePowerChange.h"

#include <algorithm>

#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kUpdates = 30;
constexpr float kUpdateSeconds = 0.03f;
constexpr int kUpdateTimer = 1;
constexpr TextStyle kDigits = font(50).inFace("battleNumbers.fnt");

}  // namespace

std::int64_t BattlePowerChange::stepOf(std::int64_t rise) {
    // Rounds to the nearest whole step. A rise of 100 gives 115 / 30 = 3; a rise of 10 would give
    // 0, which would never arrive, so it becomes 1.
    return std::max<std::int64_t>((rise + kUpdates / 2) / kUpdates, 1);
}

void BattlePowerChange::showBattlePowerChange(std::int64_t old, std::int64_t now) {
    current_ = old;
    target_ = now;
    diff_ = now - old;
    setName("powerChange");
    setPosition(VisibleRect::center() - Vec2{0, 0.2f * VisibleRect::getVisibleSize().height});

    auto& caption =
        add(ui::label(tr("M_zdl_1"), font(32).colored(color::kYellow).outlined(4)), atPoint(-10, 0, Anchor::Right));
    numberLabel_ = &add(ui::label(std::to_string(old), kDigits), rightOf(caption, 20).scaled(0));
    numberLabel_->run(
        {GeneralMethod::createPopupAnimate(1.2f, 0.2f, 0.1f), act::delay(0.1f), act::call([this] { startUpdate(); })});
}

void BattlePowerChange::startUpdate() {
    // With no rise, or a fall, the old number has popped up and nothing more follows.
    if (diff_ <= 0) return remove();
    const auto update = [this] { updatePowerChange(); };
    every(kUpdateSeconds, update, kUpdateTimer);
}

void BattlePowerChange::updatePowerChange() {
    // The cap absorbs the rounding: in steps of 3 a rise of 100 reaches 99 after 33 updates, and
    // the 34th stops at 100, not 102.
    current_ = std::min(current_ + stepOf(diff_), target_);
    numberLabel_->setText(std::to_string(current_));
    if (current_ < target_) return;
    stopTimer(kUpdateTimer);
    after(0.2f, [this] { showFinalChange(); });
}

void BattlePowerChange::showFinalChange() {
    const Vec2 place{numberLabel_->box().right(), numberLabel_->y() + 1.5f * numberLabel_->height()};
    add(ui::label(fmt::format("+{}", diff_), kDigits), atPoint(place, Anchor::Right).scaled(0))
        .run({act::scaleTo(0.2f, 1), act::delay(0.4f), act::call([this] { remove(); })});
}

}  // namespace game
