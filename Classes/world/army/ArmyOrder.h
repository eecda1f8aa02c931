#pragma once

#include "shell/Prelude.h"
#include "world/rules/Army.h"
#include "world/rules/Terrain.h"

namespace game {

/// What an army is wanted for. Each mode reads only its own members.
struct ArmyOrder {
    ForceType mode = ForceType::BaseDefence;

    // Fights. The gene dungeon has no chapters, and only the alliance dungeon takes the two battle items.
    int chapter = 0;
    int level = 0;
    bool useGoodsA = false;
    bool useGoodsB = false;

    // Marches and garrisons
    Vec2 targetTile;
    TerrainType targetKind = TerrainType::None;
    /// The army turns home after its fight instead of staying.
    bool backDirectly = false;

    bool aimsAtBase() const { return targetKind == TerrainType::City; }
};

}  // namespace game
