#pragma once

#include <cstdint>

#include "engine/text/Label.h"
#include "shell/Prelude.h"

namespace game {

/// Counts the battle power up over whatever is on screen, shows the gain and removes itself. It takes no touches.
class BattlePowerChange final : public Node {
public:
    /// What each update adds, so that a rise takes about thirty of them; at least 1.
    static std::int64_t stepOf(std::int64_t rise);

    void showBattlePowerChange(std::int64_t old, std::int64_t now);

private:
    void startUpdate();
    void updatePowerChange();
    void showFinalChange();

    std::int64_t current_ = 0;
    std::int64_t target_ = 0;
    std::int64_t diff_ = 0;
    Label* numberLabel_ = nullptr;
};

}  // namespace game
