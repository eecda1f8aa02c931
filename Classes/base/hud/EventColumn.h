#pragma once

#include "engine/text/Label.h"
#include "shell/kit/Layer.h"

namespace game::hud {

/// The event buttons at the left edge, each tagged with its number. They fill columns upwards from this node's
/// position, leave no gap for those that do not apply, and glow where something waits.
class EventColumn final : public Layer {
public:
    EventColumn();

    /// Seven to a column instead of five.
    void setTall(bool tall);
    void setButtonVisible(int number, bool visible);
    void updateLeftEffect();

private:
    void updateLeftItemPos();
    void updateBeAttackLabel();
    void updateUnionDefendItem();

    Live<EventColumn> live_{this};
    Label* timeLabel_;
    bool tall_ = false;
};

}  // namespace game::hud
