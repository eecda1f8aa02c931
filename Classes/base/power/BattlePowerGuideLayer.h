#pragma once

#include "base/power/PowerAdvice.h"
#include "shell/kit/FramedScreen.h"

namespace game {

/// Shows how far each way of raising the battle power has been taken, as of its opening, and leads to each.
class BattlePowerGuideLayer final : public FramedScreen {
public:
    BattlePowerGuideLayer();

private:
    void addSummary(const std::vector<PowerAdvice>& ways);
    NodePtr createCellSprite(int row, const PowerAdvice& advice);
    void toButtonClick(const std::function<void()>& open);
};

}  // namespace game
