#pragma once

#include <functional>
#include <string_view>

#include "base/BuildingData.h"
#include "base/buildings/Jobs.h"
#include "engine/scene/Node.h"
#include "shell/kit/Dialogs.h"

/// Building, upgrading and demolishing, as every screen that offers them does it. An accepted request changes the
/// models and refreshes the maps and screens, whichever are open by then.
namespace game {

int commandCenterLevel();
/// One of the player's buildings, or one that is being built for the first time; else null.
BuildingPtr findBuilding(int autoID);
bool isUpgrading(const BuildingData& building);
ResourcesData nextLevelCost(const BuildingData& building);
/// Whether the stock, the command centre and the highest level allow the next level.
bool canUpgrade(const BuildingData& building);
/// How much of the running upgrade is done, 0 to 1.
float upgradeProgress(const BuildingData& building);
/// Shows how long the next level takes.
NodePtr upgradeTime(const BuildingData& building);

/// True when a seat of the build queue is free. Otherwise one is offered for sale or, failing that, the text is shown.
bool checkBuildSeat(std::string_view busyTextKey);

/// Asks the server for the next level; level 0 is a building that does not stand yet. `onStarted` runs once the cost
/// is paid and the countdown runs.
void requestUpgrade(const BuildingPtr& building, Success rule, std::function<void()> onStarted = {});
void requestDemolition(const BuildingData& building, std::function<void()> onDemolished);

/// The building's running upgrade.
Job upgradeJob(const BuildingData& building);
/// Cancelling an upgrade succeeds with any code that is not positive.
void askToCancelUpgrade(const Owner& asker, const BuildingData& building);

}  // namespace game
