#pragma once

#include "engine/scene/Sprite.h"
#include "shell/kit/Buttons.h"

namespace game::hud {

/// The switch in the bottom right corner that folds the lower parts of the HUD away. It starts unfolded, and ignores
/// taps while they move.
class FoldSwitch final : public Sprite {
public:
    static constexpr float kFoldSeconds = 0.3f;

    explicit FoldSwitch(std::function<void(bool folded)> onChange);

    /// Shows the dot which says that something waits in the bottom menu.
    void setWaiting(bool waiting) { dot_->setVisible(waiting); }

private:
    void flip();

    std::function<void(bool)> onChange_;
    Sprite* arrow_;
    Sprite* dot_;
    bool folded_ = false;
    bool moving_ = false;
};

}  // namespace game::hud
