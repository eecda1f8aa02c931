#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/Prelude.h"
#include "world/rules/Terrain.h"

namespace engine {
class Node;
}

namespace game {

/// A player's base or a resource point on the world map.
struct WorldBuilding {
    Vec2 position;
    /// The owner's nickname, or the name of the kind of resource point.
    std::string name;
    int level = 0;
    /// What draws it; owned by the map.
    Weak<Node> node{};
    /// `None` in a lookup that found no building.
    TerrainType terrain = TerrainType::None;
    WorldResourceType resourceType = WorldResourceType::None;
    // The rest describes the owner of a base.
    int rank = 0;
    int power = 0;
    bool isProtected = false;
    int sex = 1;
    int allianceId = 0;
    /// The code of the owner's country, whose flag the base shows; empty for none.
    std::string country;

    bool isBase() const { return resourceType == WorldResourceType::None; }
};

/// The model behind the world map: the terrain, the buildings loaded around the recent view centres, and their names.
/// Buildings are indexed by tile, so that finding one costs the same however many an area reply brought.
class WorldMapData {
public:
    /// How many buildings outside the latest area stay cached.
    static constexpr int kKeptBuildings = 100;

    /// The terrain around a tile, as `[dx + 1][dy + 1]`.
    using TerrainSquare = std::array<std::array<TerrainType, 3>, 3>;

    /// Reads the terrain on first use.
    static WorldMapData& getIntence();
    void initMapData();
    const TerrainGrid& terrain() const { return terrain_; }

    /// A building's own terrain hides the ground's, and cells off the map are `None`. Empty unless a building is
    /// cached on the tile.
    std::optional<TerrainSquare> getSquareArray(Vec2 tile) const;
    /// The tile under a map point, or `kNoTile` when a building stands there.
    Vec2 translatePointToMap(Vec2 point) const;

    /// Oldest first.
    const std::vector<WorldBuilding>& buildings() const { return buildings_; }
    /// The building whose node has the given `tileTag`; one without terrain when there is none.
    WorldBuilding getBuildingData(int tag) const;
    /// The building on the tile; one without terrain when there is none.
    WorldBuilding getBuildingByPoint(Vec2 tile) const;
    bool hasBuilding(Vec2 tile) const { return find(tile) != nullptr; }
    /// The building on the tile, to change in place, or null. Valid until the next building is added or dropped.
    WorldBuilding* findBuilding(Vec2 tile);

    /// False, changing nothing, when the tile already holds a building.
    bool pushBackBuilding(WorldBuilding building);
    /// Makes room for that many more buildings at once.
    void reserve(std::size_t more);
    /// Makes room for an area reply: drops the area's buildings, then the oldest of the others, with their nodes.
    void removeSomeData(Vec2 centre);
    void clearAllData();

    // Each of these is empty for an unknown value.
    static std::string getTerritoryName(TerrainType terrain);
    static std::string getBuildingName(WorldResourceType type);
    static std::string getBuildFileName(WorldResourceType type);
    static std::string getBuildDFileName(WorldResourceType type);

    /// The path of the current player's bookmarks.
    static std::string collectionPath();
    /// Gives a player without bookmarks those that an older release kept for the whole device.
    static void copyCollectionData();

private:
    WorldMapData() { initMapData(); }

    static std::int64_t keyOf(Vec2 tile);
    const WorldBuilding* find(Vec2 tile) const;
    void reindex();

    std::vector<WorldBuilding> buildings_;
    /// Where each tile's building stands in `buildings_`.
    std::unordered_map<std::int64_t, std::size_t> byTile_;
    TerrainGrid terrain_;
};

}  // namespace game
