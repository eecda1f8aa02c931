#pragma once

#include "shell/kit/SideScreen.h"
#include "world/Screens.h"
#include "world/army/ArmyOrder.h"

namespace game {

/// The screen of three tabs around an army: its setup, the marches and the wounded, the last two with count badges.
/// Closing it gives back the monsters of an army that has not been used.
class TroopsHub : public SideScreen {
public:
    TroopsHub(std::string title, std::string armyCaption, const ArmyOrder& order, const Army& army = {});

    void jumpTo(TroopsTab tab) { tabs().select(static_cast<int>(tab)); }
    void close() override;

protected:
    bool hasShownCureTab() const { return cureShown_; }

private:
    void updateMissionPromptIcon();
    void updateCurePromptIcon();

    bool cureShown_ = false;
};

}  // namespace game
