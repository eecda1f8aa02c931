#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// One way of raising the battle power, and how far the player has come along it.
struct PowerAdvice {
    std::string_view titleKey;
    /// 0 to 1.
    float fraction = 0;
    std::string picture;
    std::string hint;
    /// Whether there is anything to do on the screen that `open` leads to.
    bool enabled = false;
    std::function<void()> open;
};

/// Command level, skills, research, gene strengthening, gene breakthrough and army size. The genes must be loaded.
std::vector<PowerAdvice> adviseOnPower();

}  // namespace game
