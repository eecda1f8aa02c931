#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

/// The world map's ground and geometry. A tile is a point of two whole numbers, each 1 to 600; y grows upwards.
namespace game {

enum class TerrainType { None = -1, Swamp = 1, Plain, Hills, Forest, Desert, City };

/// What a resource point yields; `None` stands for a player's base.
enum class WorldResourceType { None = -1, Iron = 1, Oil, Crystal, Virus, Infect };

inline constexpr int kWorldTiles = 600;
inline constexpr float kTileSize = 150;
inline constexpr float kWorldMargin = 80;
inline constexpr float kWorldSize = 90100;
inline constexpr engine::Vec2 kNoTile{-1, -1};

constexpr bool isOnMap(engine::Vec2 tile) {
    return tile.x >= 1 && tile.x <= kWorldTiles && tile.y >= 1 && tile.y <= kWorldTiles;
}

/// In map points.
constexpr engine::Vec2 tileCenter(engine::Vec2 tile) {
    return {(tile.x - 0.5f) * kTileSize + kWorldMargin, (tile.y - 0.5f) * kTileSize + kWorldMargin};
}

/// The tag of the node that draws a tile's building; 0 off the map.
constexpr int tileTag(engine::Vec2 tile) {
    return isOnMap(tile) ? (static_cast<int>(tile.y) - 1) * kWorldTiles + static_cast<int>(tile.x) : 0;
}

/// The tile under a map point, which may be off the map.
engine::Vec2 tileAt(engine::Vec2 mapPoint);

/// Empty for an unknown terrain.
std::string_view terrainNameKey(TerrainType terrain);

/// What is fixed about one kind of resource point.
struct WorldResourceKind {
    std::string_view nameKey;
    std::string_view mapPicture;
    std::string_view detailPicture;
    TerrainType terrain = TerrainType::None;
};

/// An unknown kind has empty names and no terrain.
const WorldResourceKind& worldResourceKind(WorldResourceType type);

inline TerrainType getTerrainByResourceType(WorldResourceType type) {
    return worldResourceKind(type).terrain;
}

/// The fixed terrain of every tile.
class TerrainGrid {
public:
    static constexpr std::string_view kFileName = "mapData.ini";

    TerrainGrid() = default;
    /// Takes one digit a tile, column by column from (1, 1) upwards. Any other length leaves the grid absent.
    explicit TerrainGrid(std::string digits);
    static TerrainGrid load();

    bool isLoaded() const { return !digits_.empty(); }
    /// `None` off the map; plain where the grid is absent or holds no terrain digit.
    TerrainType at(engine::Vec2 tile) const;

private:
    std::string digits_;
};

}  // namespace game
