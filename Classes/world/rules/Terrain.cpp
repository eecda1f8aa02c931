/*
 * Maps points to tiles, terrains and resource types to their display data, and tiles to terrain.
 * The tables are indexed by enum value minus one, so their order must follow the enums, and each
 * lookup checks the range first.
 */
#include "world/rules/Terrain.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/storage/Files.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 6> kTerrainNameKeys{"L_zhaoze",  "L_py",    "L_shandi",
                                                           "L_shenlin", "L_shamo", "L_cs"};

constexpr std::array<WorldResourceKind, 5> kResourceKinds{{
    {"L_tkkc", "w_build2.png", "build2.png", TerrainType::Hills},
    {"L_sykc", "w_build3.png", "build3.png", TerrainType::Desert},
    {"L_sjkc", "w_build4.png", "build4.png", TerrainType::Plain},
    {"L_bytgc", "w_build10.png", "build10.png", TerrainType::Forest},
    {"L_grygc", "w_build11.png", "build11.png", TerrainType::Swamp},
}};

constexpr bool isKnown(TerrainType terrain) {
    return terrain >= TerrainType::Swamp && terrain <= TerrainType::City;
}

}  // namespace

// Half a tile left of the land, x gives trunc(-0.5) + 1 = 1; half a tile below it, y gives
// trunc(0.5) = 0.
engine::Vec2 tileAt(engine::Vec2 mapPoint) {
    // The axes round differently in the margin: the left one belongs to column 1, the lower one to no row.
    return {std::trunc((mapPoint.x - kWorldMargin) / kTileSize) + 1,
            std::trunc((mapPoint.y - kWorldMargin) / kTileSize + 1)};
}

std::string_view terrainNameKey(TerrainType terrain) {
    return isKnown(terrain) ? kTerrainNameKeys[static_cast<int>(terrain) - 1] : std::string_view();
}

const WorldResourceKind& worldResourceKind(WorldResourceType type) {
    // Static, because the caller gets a reference to it.
    static constexpr WorldResourceKind kUnknown;
    if (type < WorldResourceType::Iron || type > WorldResourceType::Infect) return kUnknown;
    return kResourceKinds[static_cast<int>(type) - 1];
}

TerrainGrid::TerrainGrid(std::string digits) {
    // Text of any other length is dropped, which keeps the index in at() within the digits.
    if (std::cmp_equal(digits.size(), kWorldTiles * kWorldTiles)) digits_ = std::move(digits);
}

TerrainGrid TerrainGrid::load() {
    return TerrainGrid(engine::files::read(kFileName).value_or(""));
}

TerrainType TerrainGrid::at(engine::Vec2 tile) const {
    if (!isOnMap(tile)) return TerrainType::None;
    if (!isLoaded()) return TerrainType::Plain;
    // The digits run column by column: tile (1, 2) is at index 1, and tile (2, 1) at index
    // kWorldTiles.
    const int index = (static_cast<int>(tile.x) - 1) * kWorldTiles + static_cast<int>(tile.y) - 1;
    const auto terrain = static_cast<TerrainType>(digits_[index] - '0');
    return isKnown(terrain) ? terrain : TerrainType::Plain;
}

}  // namespace game
