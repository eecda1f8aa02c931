#pragma once

#include "world/army/TroopsHub.h"

namespace game {

/// Where the player prepares a fight against the computer: a story level, or a stage of either dungeon. It closes by
/// itself once the fight has been fought.
class PveSetArmyLayer final : public TroopsHub {
public:
    explicit PveSetArmyLayer(const ArmyOrder& order);
};

}  // namespace game
