#pragma once

#include "engine/scene/Sprite.h"
#include "world/WorldMapData.h"

namespace game {

/// A base or a resource point as it stands on the map, named "tile_X_Y". Its picture is the child "sprite", which
/// carries the name or level plate ("explain", with the occupation flag "mask") and the shield ("protect").
class WorldBuildingNode final : public Node {
public:
    /// A base that is drawn while the plates are hidden gets none.
    WorldBuildingNode(const WorldBuilding& building, bool labelsVisible);

    /// What draws the building cached on a tile, or null.
    static WorldBuildingNode* onTile(Vec2 tile);

    void setLabelsVisible(bool visible);
    /// Hides the plate while it would peek out of the HUD's menu bar, over a building that lies beneath it.
    void coverPlateBelow(float barTop);
    /// Needs a plate.
    void setOccupied(bool occupied);
    void setProtected(bool isProtected);
    /// Darkens once, to catch the eye.
    void flash();

private:
    void addLevelPlate(int level);
    void addNamePlate(const WorldBuilding& base);

    void showPlate();

    Sprite& sprite_;
    bool labelsVisible_;
    bool plateCovered_ = false;
};

}  // namespace game
