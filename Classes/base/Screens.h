#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// How the rest of the game reaches the HUD. Each function does nothing while there is no HUD. Whatever shows a
/// countdown follows it by itself, and needs no call.
namespace game::hud {

/// Puts the HUD over the maps.
void open();

/// Change the map, as the switch does but without its level check.
void jumpToPlayerMapFromWroldMapLayer();
void jumpToResourceLayer();
void jumpToWorldMapLayer();

/// Refreshes the count of gems, in an open warehouse screen too.
void updateGems();
/// Refreshes the name and the portrait.
void updateHeroNickName();
/// Shows the newest line of the world chat, with or without the unread dot.
void updateChatData(bool showDot);
/// Rebuilds the task strip. With `justCompleted` it offers the reward although the model does not say so yet, provided
/// that `ofMainTask` tells truly whether the strip's task is a main one.
void initMainTaskUI(bool justCompleted = false, bool ofMainTask = true);
/// Refreshes the glows of the event buttons.
void updateLeftEffect();
void setFirstPayIconVisible(bool visible);
void setUnionAwardVisible(bool visible);
/// Makes the campaign's button glow until it is tapped.
void showPveClickEffect();

}  // namespace game::hud

namespace game {

class BuildingData;
enum class BuildingType;

void openWarehouse();
/// Does nothing when it is not open.
void closeWarehouse();

// The maps and the buildings. A refresh does nothing while its screen is closed.

/// Puts up the base and the HUD after a login, and asks for the rest of the player's data.
void openBaseMap();

/// How a building's screen opens. One that lacks the tab opens on its upgrade.
enum class BuildingView { Upgrade, PointAtUpgrade, Function };
/// Null opens nothing.
void openBuilding(const std::shared_ptr<BuildingData>& building, BuildingView view = BuildingView::Upgrade,
                  int zOrder = 10);
/// Turns that building's screen, if it is open, to its queue.
void showBuildingQueue(BuildingType type, int coordinate);
/// The commander screen's buildings tab.
std::unique_ptr<engine::Node> makeBuildQueue(engine::Size size);

/// Buildings have come, gone or grown: both maps and the build queue.
void refreshBuildings();
void refreshBuildingScreen(const std::shared_ptr<BuildingData>& building);
void showUpgradeStarted(const std::shared_ptr<BuildingData>& building);
void refreshUpgradeBars();
/// The picture, over a building, of what it is making.
void refreshProductionTip(BuildingType type, int coordinate = 0);
void refreshTroopCamp();
void refreshAllianceFortress();

}  // namespace game
