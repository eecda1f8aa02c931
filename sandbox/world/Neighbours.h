#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/rules/BattlePower.h"
#include "engine/core/Geometry.h"
#include "sandbox/Prelude.h"
#include "world/rules/Army.h"

// The scripted players who share the server with the real one: on the map, in the arena, in alliances and in the chat.
namespace sandbox {

class World;

/// The veteran's alliance. The scripted ones are numbered from 1 to `kNeighbourAlliances`.
inline constexpr int kHomeAllianceId = 1;
inline constexpr int kNeighbourAlliances = 4;

struct Neighbour {
    /// A hero id: decimal digits.
    std::string id;
    std::string name;
    /// 1 is male.
    int sex = 1;
    /// A two-letter code, or empty.
    std::string country;
    int level = 1;
    /// The military rank, 1 to 20.
    int rank = 1;
    /// 0 for none.
    int allianceId = 0;
    engine::Vec2 tile;
    bool isProtected = false;
    /// At full strength. It fights without bonuses: see `plainStrength`.
    ArmyForm army;
    /// That army's battle power.
    int power = 0;
};

/// The cast, strongest first. All live within a short march of (300, 300), where a player starts.
std::span<const Neighbour> neighbours(World& world);
/// By id or by name; null for anyone who is not of the cast.
const Neighbour* findNeighbour(World& world, std::string_view idOrName);

/// One of the nameless many who fill the rest of the map; always the same for a tile.
Neighbour settlerAt(World& world, engine::Vec2 tile);

/// An army worthy of a player or a resource point of this level; `variety` shuffles its kinds.
ArmyForm armyOfLevel(int level, int variety);

/// The strength of everyone scripted: the monster table's own values.
Strength plainStrength(World& world);

}  // namespace sandbox
