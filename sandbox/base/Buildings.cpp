/*
 * Holds a player's buildings in one list, where type and coordinate together identify a building.
 * The list is filled when a player is new, changed by construction or the cheat, and copied out as
 * plain values for the rules and for the client's document. Levels are read from the list on
 * demand, so there is no second tally to keep in step.
 */
#include "sandbox/base/Buildings.h"

#include <algorithm>

#include "base/rules/Economy.h"

namespace sandbox {
namespace {

using enum BuildingType;

/// Left to build: the second warehouse, the plots 11 to 15 and the second special plot.
std::vector<Building> veteranBuildings() {
    // Each row is type, level and coordinate. Iron, oil and crystal factories are numbered in one
    // run, because mayFound lets only one normal resource building stand on a plot.
    return {
        {CommandCenter, 20, 0},     {Warehouse, 14, 0},        {Laboratory, 14, 0},         {ModulationStation, 1, 0},
        {BiologicalFactory, 16, 0}, {BiologicalFactory, 9, 1}, {BioengineeredPlant, 10, 0}, {SourceOfInfection, 12, 0},
        {IronFactory, 15, 1},       {OilFactory, 14, 2},       {CrystalFactory, 14, 3},     {IronFactory, 12, 4},
        {OilFactory, 12, 5},        {CrystalFactory, 11, 6},   {IronFactory, 8, 7},         {OilFactory, 6, 8},
        {CrystalFactory, 4, 9},     {IronFactory, 1, 10},      {VirusFactory, 9, 1}};
}

void foundBase(Player& player) {
    // A newcomer builds even the biological factory, in the guide.
    player.state<Base>().buildings =
        player.isVeteran() ? veteranBuildings() : std::vector<Building>{{CommandCenter, 1}};
}

void describeBuildings(Player& player, Json& document) {
    document.set(
        "buildData", Json::arrayOf(player.state<Base>().values(), [](const BuildingValue& building) {
            // placeBuildings reads its rows in this same order, without the time.
            return Json::array({building.buildingType, building.level, building.coordinate, building.updateTime});
        }));
}

void placeBuildings(Player& player, const Json& rows) {
    Base& base = player.state<Base>();
    for (const Json& row : rows.items()) {
        const Building placed{static_cast<BuildingType>(row[0].asInt()), row[1].asInt(), row[2].asInt()};
        if (Building* old = base.find(placed.type, placed.coordinate)) {
            // The timer has to go before the building does: if it ran out later, complete would
            // look the building up and dereference null.
            old->upgrade.cancel();
            // The pointer's distance from the start of the vector is its index, which gives the
            // iterator to erase.
            base.buildings.erase(base.buildings.begin() + (old - base.buildings.data()));
        }
        // A row with level 0 therefore just clears the place.
        if (placed.level > 0 && isBuildable(placed.type)) base.buildings.push_back(placed);
    }
}

}  // namespace

BuildingValue Building::value() const {
    return {buildingAutoID(type, coordinate), type, level, coordinate, upgrade.remaining()};
}

Building* Base::find(BuildingType type, int coordinate) {
    const auto found = std::ranges::find_if(buildings, [&](const Building& building) {
        return building.type == type && building.coordinate == coordinate;
    });
    return found == buildings.end() ? nullptr : &*found;
}

int Base::levelOf(BuildingType type) const {
    return highestLevel(values(), type);
}

// A snapshot: the remaining times are those of this moment, and changing it doesn't touch the
// base.
std::vector<BuildingValue> Base::values() const {
    std::vector<BuildingValue> values;
    values.reserve(buildings.size());
    for (const Building& building : buildings) values.push_back(building.value());
    return values;
}

void installBuildings(Registry& registry) {
    registry.onNewPlayer(foundBase);
    registry.onRole([](Player& player, Json& document) {
        document.set("hadBuyBuild", std::to_string(player.state<Base>().boughtSeats));
    });
    registry.onPersonalData(describeBuildings);
    registry.cheat("buildings", placeBuildings);
}

}  // namespace sandbox
