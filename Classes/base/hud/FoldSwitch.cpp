/*
 * Turns accepted taps into a folded or unfolded state, plays the sound and the arrow's animation,
 * and hands the new state to the owner's callback.
 */
#include "base/hud/FoldSwitch.h"

#include "base/hud/WaitingDot.h"
#include "shell/MusicManagement.h"

namespace game::hud {
namespace {

constexpr int kFoldedFrame = 1;
constexpr int kUnfoldedFrame = 11;
constexpr float kFrameSeconds = 0.05f;

}  // namespace

FoldSwitch::FoldSwitch(std::function<void(bool)> onChange) : Sprite("switchBg.png"), onChange_(std::move(onChange)) {
    auto& button = add(ui::button("switchBn.png", [this] { flip(); }), at(0.55f, 0.45f).named("fold")).setSilent();
    arrow_ = &button.add(ui::picture("open11.png"), at(0.9f, 0.5f, Anchor::Right).named("toggle"));
    dot_ = &button.add(waitingDot(), at(0.02f, 0.7f, Anchor::Bottom));
}

void FoldSwitch::flip() {
    // exchange sets the lock and reads its old value in one step; taps are dropped until the timer
    // below releases it.
    if (std::exchange(moving_, true)) return;
    after(kFoldSeconds, [this] { moving_ = false; });
    folded_ = !folded_;

    MusicManagement::getInstance().playerSound("GearRotation.mp3");
    // Eleven frames of 0.05 seconds take 0.55, longer than the 0.3 second lock, so the previous
    // turn may still be playing.
    arrow_->stopActions();
    arrow_->run(folded_ ? GeneralMethod::createAnimate("open", kUnfoldedFrame, kFoldedFrame, kFrameSeconds)
                        : GeneralMethod::createAnimate("open", kFoldedFrame, kUnfoldedFrame, kFrameSeconds));
    onChange_(folded_);
}

}  // namespace game::hud
