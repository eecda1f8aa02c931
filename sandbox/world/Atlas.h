#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/rules/ResourcesData.h"
#include "sandbox/Player.h"
#include "sandbox/world/Neighbours.h"
#include "world/rules/Terrain.h"

namespace sandbox {

using engine::Vec2;

/// What stands on a tile, other than a real player's base: a scripted player's base or a resource point.
struct Site {
    Vec2 tile;
    /// `None` for a base.
    WorldResourceType resource = WorldResourceType::None;
    int level = 0;
    TerrainType terrain = TerrainType::None;
    /// What an attacker meets now. Scripted defenders fight with `plainStrength`.
    ArmyForm army{};
    /// A base's owner, or the scripted player who works a point; empty at a point that only wild monsters guard.
    std::optional<Neighbour> owner;

    /// Of a base: what a raid could carry off.
    ResourcesData loot;
    /// Of a point: what its occupier gathers in an hour.
    int outputPerHour = 0;

    bool isBase() const { return resource == WorldResourceType::None; }
    /// Of a point: what its scripted holder has gathered, who is always taken to have worked it for two hours.
    int holdersHaul() const { return owner ? 2 * outputPerHour : 0; }
};

/// A real player's army at work on a resource point.
struct Occupation {
    std::string name;
    ArmyForm army{};
    /// The haul so far.
    std::function<std::int64_t()> gathered;
};

/// The world map: `world.state<Atlas>()`. The land is the same in every run and is worked out tile by tile on demand;
/// only what players have changed is stored, and that heals in an hour.
class Atlas {
public:
    explicit Atlas(World& world);

    /// Empty for open land, for a real player's base and off the map.
    std::optional<Site> siteAt(Vec2 tile) const;
    /// The real player whose base stands on the tile, or null.
    Player* residentAt(Vec2 tile) const;
    /// Whether a base could move here.
    bool isFree(Vec2 tile) const;
    Vec2 randomFreeTile() const;

    /// Books a fight at a site: who of its defenders are left, and what was carried off.
    void recordAttack(Vec2 tile, const ArmyForm& survivors, const ResourcesData& plundered = {});

    /// While a point is occupied, that army is its `army`, and it has no `owner`.
    void occupy(Vec2 tile, Occupation occupation);
    void vacate(Vec2 tile);
    /// Null unless a real player's army is there.
    const Occupation* occupationAt(Vec2 tile) const;

    /// Puts a new player's base on the map.
    void settle(Player& player) { residents_.push_back(&player); }

private:
    struct Damage {
        ArmyForm survivors{};
        ResourcesData plundered;
        double healedAt = 0;
    };

    std::optional<Site> untouchedSiteAt(Vec2 tile) const;

    World& world_;
    TerrainGrid terrain_;
    std::vector<Player*> residents_;
    // By `tileTag`.
    std::map<int, Damage> damage_;
    std::map<int, Occupation> occupations_;
};

/// A player's base has moved; attacks on its old tile are void.
struct BaseMoved {
    Vec2 from;
    Vec2 to;
};

/// The player has scouted a tile. Whoever keeps the reports files this one, as read, and gives it its id.
struct Scouted {
    /// The report's "title": its type and its target.
    const Json& title;
    /// The scout document.
    const Json& report;
    int& id;
};

Vec2 baseTile(Player& player);
/// The tile that a request's "targetX" and "targetY" name.
Vec2 targetTile(const Json& body);
/// Moves the base to a free tile and emits `BaseMoved`.
void moveBase(Player& player, Vec2 tile);

}  // namespace sandbox
