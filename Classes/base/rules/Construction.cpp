/*
 * Decides what may be built or raised from constants alone. The level checks look at one building,
 * while unlockLevel() maps a kind and its place to a command-centre level, by formula on the
 * resource field and by table in the base.
 */
#include "base/rules/Construction.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum BuildingType;

struct Site {
    BuildingType type;
    int coordinate;
    int unlockLevel;
};
constexpr std::array<Site, 11> kSites{{
    {CommandCenter, 0, 0},
    {WarCenter, 0, 0},
    {BiologicalFactory, 0, 1},
    {SourceOfInfection, 0, 3},
    {Laboratory, 0, 5},
    {AllianceFortress, 0, 5},
    {Warehouse, 0, 6},
    {ModulationStation, 0, 7},
    {Warehouse, 1, 11},
    {BiologicalFactory, 1, 13},
    {BioengineeredPlant, 0, 13},
}};

constexpr int kOpenPlots = 5;
constexpr int kLevelsPerPlot = 2;
constexpr int kLevelsPerSpecialPlot = 10;

}  // namespace

bool isAtMaxLevel(const BuildingValue& building) {
    return building.level >= (building.buildingType == ModulationStation ? 1 : kMaxBuildingLevel);
}

// Equality already holds a building back: with the centre at level 5, a level 4 building passes
// and a level 5 one does not.
bool isHeldBack(const BuildingValue& building, int commandLevel) {
    return building.buildingType != CommandCenter && building.level >= commandLevel;
}

std::optional<int> unlockLevel(BuildingType type, int coordinate) {
    if (standsOnResourceField(type)) {
        if (coordinate < 1 || coordinate > kLastPlot) return std::nullopt;
        if (isSpecialResBuild(type)) return coordinate * kLevelsPerSpecialPlot;
        // The first five plots need level 0; plot 8 needs (8 - 5) * 2 = 6.
        return std::max(coordinate - kOpenPlots, 0) * kLevelsPerPlot;
    }
    for (const Site& site : kSites) {
        if (site.type == type && site.coordinate == coordinate) return site.unlockLevel;
    }
    return std::nullopt;
}

}  // namespace game
