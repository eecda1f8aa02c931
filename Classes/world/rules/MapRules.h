#pragma once

/// What the world map's client and server must agree on.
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

}  // namespace game
