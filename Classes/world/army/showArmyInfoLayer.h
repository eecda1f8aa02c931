#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// Describes one kind of monster: its battle values, with the bonuses that the player has as it opens.
class showArmyInfoLayer final : public Popup {
public:
    showArmyInfoLayer(int type, int level);
};

}  // namespace game
