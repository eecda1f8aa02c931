#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// The growth plan: bought once with gems, it pays more back as the player reaches its seven levels. A player whose VIP
/// level is too low is sent to the gems shop.
class ActGrowupPlan final : public EventScreen {
public:
    static ActGrowupPlan* getInstance() { return Live<ActGrowupPlan>::get(); }

    ActGrowupPlan();

private:
    void addPitch();
    void updateAwardUI();
    void updateRechargeButton();

    static void rechargeCallback();
    static void buyGrowupPlanComplete(const Reply& reply);

    Live<ActGrowupPlan> live_{this};
    ui::Button* buy_ = nullptr;
    ListView* rewards_ = nullptr;
};

}  // namespace game
