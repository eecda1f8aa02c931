#pragma once

#include <array>

#include "world/rules/Terrain.h"

/// The rules of the world map: what client and server agree on, where the view stands, and what a terrain does.
namespace game {

/// An area reply covers the tiles up to this far from its centre, on both axes.
inline constexpr int kAreaRadius = 10;

/// The third value of an area reply's rows.
enum class MapBuildingType { ResourcePoint = 1, PlayerBase = 2 };

/// The "backCode" values of a scout that the player is told about.
enum class ScoutRefusal { Protected = 2, MovedAway = 3 };

/// Moving the base to a chosen tile costs one of these goods, or else the gems.
inline constexpr int kRelocationGoodsType = 4;
inline constexpr int kRelocationGoodsCode = 2;
inline constexpr int kRelocationGems = 98;

/// The side of the scrolled map, in points: a little more than the land.
inline constexpr float kMapNodeSize = kWorldSize + 100;

/// The tile that counts as the middle of a view: the one that is named to the player and whose area is loaded.
engine::Vec2 viewCentreTile(const engine::Rect& view);
/// The bottom-left corner of the view that opens on a tile, and of the one that jumps to it.
engine::Vec2 openingViewOrigin(engine::Vec2 tile, engine::Size view);
engine::Vec2 searchViewOrigin(engine::Vec2 tile, engine::Size view);

/// The side of a target that faces the attacker's base.
enum class AttackDirection { East = 1, NorthEast, North, NorthWest, West, SouthWest, South, SouthEast };

AttackDirection getAttackDirection(engine::Vec2 ownBase, engine::Vec2 target);
/// The step from a tile to its neighbour on that side.
engine::Vec2 stepTowards(AttackDirection direction);

struct TerrainEffect {
    std::string_view nameKey;
    int percent = 0;
};

/// The two properties that a terrain changes in those who fight from it. An unknown terrain has two nameless zeros.
std::array<TerrainEffect, 2> terrainEffects(TerrainType terrain);

}  // namespace game
