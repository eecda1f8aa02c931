/*
 * Keeps the buildings near recent view centres in a vector ordered by age, beside a hash map from
 * tile to vector position, so that lookups by tile, map point or node tag all end in `find`. New
 * buildings go to the back, which leaves the oldest at the front for `removeSomeData` to drop.
 * Erasing shifts positions, so a removal must rebuild or clear the hash map before it returns. The
 * terrain grid fills in for tiles without a building, and the static helpers turn kinds into names
 * and pictures and carry over bookmarks.
 */
#include "world/WorldMapData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/Hero.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "shell/Locallanguage.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

constexpr std::string_view kCollectionFile = "collection.json";

std::string textOf(std::string_view key) {
    return key.empty() ? std::string() : tr(key);
}

/// Drops the buildings that `isStale` picks, oldest first, and takes their nodes off the map.
template <class Predicate>
void drop(std::vector<WorldBuilding>& buildings, Predicate isStale) {
    // The predicate is asked once per building, so the node can be removed inside it. The null
    // check passes over a building whose node is already gone.
    std::erase_if(buildings, [&](const WorldBuilding& building) {
        if (!isStale(building)) return false;
        if (building.node) building.node->remove();
        return true;
    });
}

}  // namespace

WorldMapData& WorldMapData::getIntence() {
    static WorldMapData instance;
    return instance;
}

void WorldMapData::initMapData() {
    terrain_ = TerrainGrid::load();
}

std::optional<WorldMapData::TerrainSquare> WorldMapData::getSquareArray(Vec2 tile) const {
    if (!hasBuilding(tile)) return std::nullopt;
    TerrainSquare square{};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2 cell = tile + Vec2(dx, dy);
            // For tile (5, 5), the cell (4, 6) lands in `square[0][2]`.
            const WorldBuilding* building = isOnMap(cell) ? find(cell) : nullptr;
            square[dx + 1][dy + 1] = building ? building->terrain : terrain_.at(cell);
        }
    }
    return square;
}

Vec2 WorldMapData::translatePointToMap(Vec2 point) const {
    const Vec2 tile = tileAt(point);
    return hasBuilding(tile) ? kNoTile : tile;
}

WorldBuilding WorldMapData::getBuildingData(int tag) const {
    // Tags count row by row from 1: with W tiles to a row, tag W is (W, 1) and tag W + 1 is (1,
    // 2).
    if (tag < 1 || tag > kWorldTiles * kWorldTiles) return {};
    const WorldBuilding* building = find({(tag - 1) % kWorldTiles + 1, (tag - 1) / kWorldTiles + 1});
    return building ? *building : WorldBuilding();
}

WorldBuilding WorldMapData::getBuildingByPoint(Vec2 tile) const {
    const WorldBuilding* building = find(tile);
    return building ? *building : WorldBuilding();
}

WorldBuilding* WorldMapData::findBuilding(Vec2 tile) {
    // The object is not const here, so the cast only takes off what `as_const` added. Callers must
    // leave `position` alone, because `byTile_` holds a key made from it.
    return const_cast<WorldBuilding*>(std::as_const(*this).find(tile));
}

void WorldMapData::reserve(std::size_t more) {
    buildings_.reserve(buildings_.size() + more);
    byTile_.reserve(buildings_.size() + more);
}

bool WorldMapData::pushBackBuilding(WorldBuilding building) {
    // The size before the append is the position that `push_back` fills next, so the index entry
    // has to be made first.
    if (!byTile_.try_emplace(keyOf(building.position), buildings_.size()).second) return false;
    buildings_.push_back(std::move(building));
    return true;
}

void WorldMapData::removeSomeData(Vec2 centre) {
    drop(buildings_, [centre](const WorldBuilding& building) {
        const Vec2 offset = building.position - centre;
        return std::abs(offset.x) <= kAreaRadius && std::abs(offset.y) <= kAreaRadius;
    });
    // Signed on purpose: 130 remaining buildings give 30, and the first 30 go, while 40 give -60
    // and nothing is dropped. An unsigned difference would wrap round and drop them all.
    auto surplus = std::ssize(buildings_) - kKeptBuildings;
    drop(buildings_, [&surplus](const WorldBuilding&) { return surplus-- > 0; });
    reindex();
}

void WorldMapData::clearAllData() {
    drop(buildings_, [](const WorldBuilding&) { return true; });
    byTile_.clear();
}

std::string WorldMapData::getTerritoryName(TerrainType terrain) {
    return textOf(terrainNameKey(terrain));
}

std::string WorldMapData::getBuildingName(WorldResourceType type) {
    return textOf(worldResourceKind(type).nameKey);
}

std::string WorldMapData::getBuildFileName(WorldResourceType type) {
    return std::string(worldResourceKind(type).mapPicture);
}

std::string WorldMapData::getBuildDFileName(WorldResourceType type) {
    return std::string(worldResourceKind(type).detailPicture);
}

std::string WorldMapData::collectionPath() {
    return Hero::getInstance().getRoleFilePath(kCollectionFile);
}

void WorldMapData::copyCollectionData() {
    const std::string shared = files::writablePath() + std::string(kCollectionFile);
    const std::string own = collectionPath();
    // Bookmarks of the player's own are not overwritten. The shared file stays in place, so
    // another player on the device whose file is missing or empty gets a copy too.
    if (!files::exists(shared) || !files::read(own).value_or("").empty()) return;

    const auto bookmarks = files::read(shared);
    if (!bookmarks) {
        std::puts("Error 1: Fail to open the source file.");
    } else if (!bookmarks->empty() && !files::write(own, *bookmarks)) {
        std::puts("Error 2: Fail to create the new file.");
    }
}

// Puts x in the upper 32 bits and y in the lower. The step through `uint32_t` keeps the sign of a
// negative y out of the upper half: (1, -1) gives 0x1FFFFFFFF.
std::int64_t WorldMapData::keyOf(Vec2 tile) {
    // Whole tiles, off the map too: a key for any position that a building may be given.
    return (static_cast<std::int64_t>(std::lround(tile.x)) << 32) ^
           static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(tile.y)));
}

const WorldBuilding* WorldMapData::find(Vec2 tile) const {
    const auto entry = byTile_.find(keyOf(tile));
    return entry == byTile_.end() ? nullptr : &buildings_[entry->second];
}

void WorldMapData::reindex() {
    byTile_.clear();
    for (std::size_t index = 0; index < buildings_.size(); ++index)
        byTile_.emplace(keyOf(buildings_[index].position), index);
}

}  // namespace game
