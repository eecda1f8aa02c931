#pragma once

#include "world/army/TroopsHub.h"

namespace game {

/// The hub of an army that is to attack a tile of the world map, or to garrison an ally's base.
class HeroTroopsLayer final : public TroopsHub {
public:
    HeroTroopsLayer(Vec2 tile, TerrainType kind, bool garrison);
};

}  // namespace game
