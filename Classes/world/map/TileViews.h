#pragma once

#include "shell/kit/Buttons.h"
#include "world/WorldMapData.h"

/// How the map's screens speak of a tile and of what stands on it.
namespace game {

/// "x,y".
std::string tileText(Vec2 tile);
/// The same after its caption.
std::string coordinatesText(Vec2 tile);
/// A button that shows a tile's coordinates over its caption.
std::unique_ptr<ui::Button> tileButton(Vec2 tile, std::string caption, std::function<void()> onClick);

bool isOwnBase(const WorldBuilding& building);
/// Whether the owner is in the player's alliance.
bool isAllied(const WorldBuilding& building);
/// The owner's head on a card, or the resource point's picture.
NodePtr buildingPortrait(const WorldBuilding& building);

}  // namespace game
