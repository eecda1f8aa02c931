/*
 * Turns a fixed table of players, and seeded dice for other tiles, into `Neighbour` records. Both
 * paths end in `play`, which derives rank, army and power from the level and the id. The cast
 * lives sorted in a table of the world and is handed out as a span or a pointer into it; a raid
 * holds such a pointer until it arrives, so the vector must not change once built. A settler is
 * computed anew at each call and returned by value.
 */
#include "sandbox/world/Neighbours.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "sandbox/World.h"
#include "sandbox/production/Tables.h"
#include "world/rules/Terrain.h"

namespace sandbox {
namespace {

constexpr int kFirstCastId = 200001;
constexpr int kFirstSettlerId = 1000000;

struct Part {
    std::string_view name;
    int sex;
    std::string_view country;
    int level;
    int allianceId;
    engine::Vec2 tile;
    bool isProtected = false;
};

// The row order fixes the ids: Mortimer is 200001 and Scrapjaw, the sixteenth, 200016. As the id
// also varies the army, a row inserted in the middle changes those below it. Settlers draw their
// country from here too, so another length alters theirs.
constexpr Part kParts[] = {
    {"Mortimer", 1, "GB", 40, 2, {311, 306}},
    {"夜行者", 1, "CN", 37, 3, {291, 309}},
    {"Valkyrie", 2, "DE", 34, 1, {305, 304}},
    {"Зимний Волк", 1, "RU", 32, 2, {309, 294}},
    {"Kitsune", 2, "JP", 30, 3, {294, 295}},
    {"Old Rust", 1, "US", 28, 1, {296, 303}},
    {"Belladonna", 2, "IT", 27, 2, {304, 296}},
    {"Juniper", 2, "CA", 26, 1, {298, 301}},
    {"Graveshift", 1, "AU", 25, 4, {307, 300}},
    {"小雨", 2, "TW", 23, 1, {301, 305}},
    {"Corbeau", 1, "FR", 22, 2, {302, 299}, true},
    {"Hanbit", 2, "KR", 21, 3, {293, 300}},
    {"Doc Marrow", 1, "IE", 20, 1, {299, 297}, true},
    {"Sombra", 2, "ES", 18, 4, {308, 309}},
    {"Tinker", 1, "NZ", 16, 1, {295, 307}},
    {"Scrapjaw", 1, "US", 14, 0, {302, 301}},
    {"Lotus", 2, "VN", 13, 3, {300, 293}},
    {"Ferrugem", 1, "PT", 11, 4, {290, 297}},
    {"Monsoon", 2, "IN", 10, 1, {306, 291}},
    {"Pickles", 1, "SG", 8, 0, {296, 292}},
    {"Wren", 2, "GB", 6, 0, {303, 308}},
    {"Tumbleweed", 1, "", 4, 0, {297, 298}},
    {"Sprout", 2, "TH", 2, 0, {310, 302}, true},
    {"Lost Tom", 1, "MY", 1, 0, {292, 304}},
};

constexpr std::array kNameHeads{"Ash", "Bone", "Dust", "Fog", "Grim", "Iron", "Mire", "Night", "Rot", "Storm", "Thorn"};
constexpr std::array kNameTails{"baron", "crow", "fang", "hound", "keeper", "maw", "runner", "smith", "walker"};

Neighbour play(World& world, const Part& part, int id) {
    const ArmyForm army = armyOfLevel(part.level, id);
    return {.id = std::to_string(id),
            .name = std::string(part.name),
            .sex = part.sex,
            .country = std::string(part.country),
            .level = part.level,
            .rank = 1 + part.level / 4,
            .allianceId = part.allianceId,
            .tile = part.tile,
            .isProtected = part.isProtected,
            .army = army,
            .power = getMonstersTotalPower(army, plainStrength(world))};
}

struct Cast {
    explicit Cast(World& world) {
        int id = kFirstCastId;
        for (const Part& part : kParts) members.push_back(play(world, part, id++));
        // Sorted only after the ids are given, so these follow the table and not the power. Equal
        // powers keep the table's order.
        std::ranges::stable_sort(members, std::greater(), &Neighbour::power);
    }

    std::vector<Neighbour> members;
};

}  // namespace

std::span<const Neighbour> neighbours(World& world) {
    return world.table<Cast>().members;
}

const Neighbour* findNeighbour(World& world, std::string_view idOrName) {
    for (const Neighbour& neighbour : neighbours(world)) {
        if (neighbour.id == idOrName || neighbour.name == idOrName) return &neighbour;
    }
    return nullptr;
}

Neighbour settlerAt(World& world, engine::Vec2 tile) {
    const int id = kFirstSettlerId + tileTag(tile);
    Random dice(id);
    const auto pick = [&dice](const auto& choices) { return choices[dice.below(std::ssize(choices))]; };
    std::string name = pick(kNameHeads);
    name += pick(kNameTails);
    name += std::to_string(dice.between(2, 99));
    // Braces evaluate from left to right, so the dice are read in a fixed order; a draw added
    // among them changes the later ones. The part only views `name`, which must live until `play`
    // has copied it.
    const Part part{name, dice.between(1, 2), pick(kParts).country, dice.between(1, 40), 0, tile, dice.chance(0.15)};
    return play(world, part, id);
}

ArmyForm armyOfLevel(int level, int variety) {
    constexpr int kMonsterTypes = 4;
    const int slots = std::min<int>(2 + level / 4, kArmySlots);
    ArmyForm army{};
    for (int slot = 0; slot < slots; ++slot) {
        // Scrapjaw, with level 14 and variety 200016, gets kinds 1, 2, 3, 4 and, given a fifth
        // slot, 1 again. His second value is 1 + 14 / 12 = 2, which stops rising at level 36 with
        // 4, and his third 2 + 14 * 3 = 44.
        army[slot] = {1 + (variety + slot) % kMonsterTypes, std::min(1 + level / 12, 4), 2 + level * 3};
    }
    return army;
}

Strength plainStrength(World& world) {
    return {world.table<ProductionTables>().monsters, {}, std::numeric_limits<int>::max()};
}

}  // namespace sandbox
