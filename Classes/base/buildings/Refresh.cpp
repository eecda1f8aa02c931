// Which maps and screens a change of the buildings concerns.

#include "base/Screens.h"
#include "base/buildings/BuildingDetailedLayer.h"
#include "base/buildings/HeroBuildingLayer.h"
#include "base/maps/PlayerMapLayer.h"
#include "base/maps/ResourcesMapLayer.h"

namespace game {
namespace {

// Each getInstance gives null while its map is not open, so a closed map is skipped.
void refreshMaps() {
    if (auto* map = PlayerMapLayer::getInstance()) map->updateSites();
    if (auto* map = ResourcesMapLayer::getInstance()) map->updatePlots();
}

}  // namespace

// Leaves the building's own screen alone, unlike showUpgradeStarted.
void refreshBuildings() {
    refreshMaps();
    if (auto* queue = HeroBuildingLayer::getInstance()) queue->updateVector();
}

void refreshBuildingScreen(const BuildingPtr& building) {
    // Passing false means a refresh does not bring up the guide arrow; the screen ignores any
    // building but its own.
    if (auto* screen = BuildingDetailedLayer::getInstance()) screen->setBuildingUpgradeData(building, false);
}

void showUpgradeStarted(const BuildingPtr& building) {
    refreshMaps();
    refreshBuildingScreen(building);
    if (auto* queue = HeroBuildingLayer::getInstance()) queue->updateVector();
}

// Touches only the progress bars, without updating sites, plots or queue rows.
void refreshUpgradeBars() {
    if (auto* map = PlayerMapLayer::getInstance()) map->updateProgressBar();
    if (auto* map = ResourcesMapLayer::getInstance()) map->updateProgressBar();
}

}  // namespace game
