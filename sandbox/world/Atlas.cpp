/*
 * Works out what stands on a map tile in layers. The bottom layer is recomputed on each call: the
 * cast's bases, a hand-made table of points near the start, and elsewhere dice seeded from the
 * tile itself. On top of it siteAt lays recent battle damage and then an occupying army, both
 * keyed by tileTag, so marches, scouting and map drawing see the same state. Players' own bases
 * are kept apart, as pointers to players whose position lives in Role.
 */
#include "sandbox/world/Atlas.h"

#include <algorithm>
#include <array>

#include "engine/storage/Files.h"
#include "sandbox/base/Role.h"

namespace sandbox {
namespace {

constexpr double kHealingSeconds = 3600;
constexpr double kPointShare = 0.13;
constexpr double kSettlerShare = 0.025;
constexpr int kMaxPointLevel = 30;

/// Around the starting tile only the cast have bases, and the nearest points are laid out by hand.
constexpr Vec2 kStart{300, 300};
constexpr float kCastRadius = 12;
constexpr float kHomelandRadius = 3;

struct Landmark {
    Vec2 tile;
    WorldResourceType resource;
    int level;
    /// Who works it.
    std::string_view holder = {};
};

// Each entry has to lie within kHomelandRadius, because untouchedSiteAt looks here only that close
// to the start. A cast base on the same tile would win, since the cast are checked first.
constexpr Landmark kHomeland[] = {
    {{301, 300}, WorldResourceType::Iron, 3},    {{299, 299}, WorldResourceType::Oil, 1},
    {{300, 301}, WorldResourceType::Crystal, 7}, {{298, 300}, WorldResourceType::Virus, 12, "Scrapjaw"},
    {{301, 298}, WorldResourceType::Infect, 5},  {{303, 300}, WorldResourceType::Crystal, 30},
    {{299, 303}, WorldResourceType::Iron, 16},   {{303, 302}, WorldResourceType::Oil, 9},
};

// The larger of the two offsets, so a radius describes a square: tile (303, 302) is at distance 3,
// not 3.6.
float distanceFromStart(Vec2 tile) {
    return std::max(std::abs(tile.x - kStart.x), std::abs(tile.y - kStart.y));
}

WorldResourceType resourceOf(TerrainType terrain) {
    for (const ResourceType type : kResourceTypes) {
        const auto resource = static_cast<WorldResourceType>(type);
        if (getTerrainByResourceType(resource) == terrain) return resource;
    }
    return WorldResourceType::None;
}

// The loot grows with the square of the level. At level 10 the share is 40 * 100 + 200 = 4200,
// which gives 21000, 16800, 12600, 8400 and 4200.
Site baseOf(const Neighbour& owner) {
    const std::int64_t share = 40 * owner.level * owner.level + 200;
    Site site;
    site.tile = owner.tile;
    site.level = owner.level;
    site.terrain = TerrainType::City;
    site.army = owner.army;
    site.owner = owner;
    site.loot = {share * 5, share * 4, share * 3, share * 2, share};
    return site;
}

Site pointOf(World& world, const Landmark& point) {
    Site site;
    site.tile = point.tile;
    site.resource = point.resource;
    site.level = point.level;
    site.terrain = getTerrainByResourceType(point.resource);
    site.army = armyOfLevel(point.level, tileTag(point.tile));
    // A level 3 point yields 1800 * 4 = 7200 an hour.
    site.outputPerHour = 1800 * (point.level + 1);
    if (const Neighbour* holder = findNeighbour(world, point.holder)) {
        site.owner = *holder;
        site.army = holder->army;
    }
    return site;
}

}  // namespace

Atlas::Atlas(World& world)
    : world_(world), terrain_(engine::files::read(world.packPath(TerrainGrid::kFileName)).value_or("")) {}

std::optional<Site> Atlas::siteAt(Vec2 tile) const {
    auto site = isOnMap(tile) && !residentAt(tile) ? untouchedSiteAt(tile) : std::nullopt;
    if (!site) return site;

    // Healed damage is skipped here rather than erased; recordAttack clears it when the tile is
    // next attacked.
    if (const auto found = damage_.find(tileTag(tile));
        found != damage_.end() && found->second.healedAt > world_.now()) {
        site->army = found->second.survivors;
        site->loot -= found->second.plundered;
        // A point whose defenders are all dead has no holder left, so holdersHaul is 0 there. A
        // base keeps its owner even without an army, because code that handles bases dereferences
        // it unchecked.
        if (!site->isBase() && !hasMonsters(site->army)) site->owner.reset();
    }
    if (const Occupation* occupation = occupationAt(tile)) {
        site->army = occupation->army;
        site->owner.reset();
    }
    return site;
}

std::optional<Site> Atlas::untouchedSiteAt(Vec2 tile) const {
    const float distance = distanceFromStart(tile);
    if (distance <= kCastRadius) {
        for (const Neighbour& neighbour : neighbours(world_)) {
            if (neighbour.tile == tile) return baseOf(neighbour);
        }
    }
    if (distance <= kHomelandRadius) {
        const auto* point = std::ranges::find(kHomeland, tile, &Landmark::tile);
        return point == std::end(kHomeland) ? std::nullopt : std::optional(pointOf(world_, *point));
    }

    // Seeding with the tile makes every call give the same answer for it. The draws must therefore
    // keep their number and order: adding or swapping one would change the land.
    Random dice(tileTag(tile));
    // The settler draw is made even inside the cast's radius, where its result is ignored.
    if (dice.chance(kSettlerShare) && distance > kCastRadius) return baseOf(settlerAt(world_, tile));
    const WorldResourceType resource = resourceOf(terrain_.at(tile));
    if (!dice.chance(kPointShare) || resource == WorldResourceType::None) return std::nullopt;
    // The upper bound is itself drawn first, which makes low levels more common than high ones.
    return pointOf(world_, {tile, resource, 1 + dice.below(dice.between(1, kMaxPointLevel))});
}

Player* Atlas::residentAt(Vec2 tile) const {
    // Every role starts on the same tile; the newest is the one being played.
    const auto found =
        std::find_if(residents_.rbegin(), residents_.rend(), [tile](Player* one) { return baseTile(*one) == tile; });
    return found == residents_.rend() ? nullptr : *found;
}

// Asking for the untouched site is enough, since damage and occupation change a site but never
// remove it. A plundered base still blocks its tile.
bool Atlas::isFree(Vec2 tile) const {
    return isOnMap(tile) && !residentAt(tile) && !untouchedSiteAt(tile);
}

Vec2 Atlas::randomFreeTile() const {
    Vec2 tile;
    // Tiles are redrawn until one is free, so at least one free tile has to exist.
    while (!isFree(tile)) {
        tile.x = static_cast<float>(world_.random().between(1, kWorldTiles));
        tile.y = static_cast<float>(world_.random().between(1, kWorldTiles));
    }
    return tile;
}

void Atlas::recordAttack(Vec2 tile, const ArmyForm& survivors, const ResourcesData& plundered) {
    Damage& damage = damage_[tileTag(tile)];
    // Leftovers of a healed attack must go before the new plunder is added. Within the hour
    // plunder adds up and the clock restarts: attacks at 0 and 1800 seconds both count until 5400.
    if (damage.healedAt <= world_.now()) damage = {};
    damage.survivors = survivors;
    damage.plundered += plundered;
    damage.healedAt = world_.now() + kHealingSeconds;
}

void Atlas::occupy(Vec2 tile, Occupation occupation) {
    occupations_[tileTag(tile)] = std::move(occupation);
}

void Atlas::vacate(Vec2 tile) {
    occupations_.erase(tileTag(tile));
}

// The pointer refers into the map, so it must not be kept beyond vacate.
const Occupation* Atlas::occupationAt(Vec2 tile) const {
    const auto found = occupations_.find(tileTag(tile));
    return found == occupations_.end() ? nullptr : &found->second;
}

Vec2 baseTile(Player& player) {
    const Role& role = player.state<Role>();
    return Vec2(role.x, role.y);
}

// A coordinate that is missing or out of range becomes 0, which lies outside 1 to kWorldTiles;
// siteAt and isFree then turn it down through isOnMap.
Vec2 targetTile(const Json& body) {
    return Vec2(body["targetX"].asIntIn(1, kWorldTiles).value_or(0),
                body["targetY"].asIntIn(1, kWorldTiles).value_or(0));
}

void moveBase(Player& player, Vec2 tile) {
    // The old tile has to be read before Role changes. Listeners are told afterwards, so they find
    // the base already in its new place. Whether the tile is free is for the caller to check.
    const BaseMoved move{baseTile(player), tile};
    Role& role = player.state<Role>();
    role.x = static_cast<int>(tile.x);
    role.y = static_cast<int>(tile.y);
    player.emit(move);
}

}  // namespace sandbox
