#pragma once

#include "shell/kit/Popup.h"
#include "world/WorldMapData.h"

namespace game {

/// The popup of a base or a resource point: who or what is there, the terrain around it, and what the player can do to
/// it. It works on its own copy of the building, which must be cached when it opens.
class WorldDetailedLayer final : public Popup {
public:
    static WorldDetailedLayer* getInstance() { return Live<WorldDetailedLayer>::get(); }

    explicit WorldDetailedLayer(WorldBuilding building);

private:
    void addHeader();
    /// Returns the terrain that the player's army would fight from.
    TerrainType initTerrain();
    void initAttackEffectLabel(TerrainType attackTerrain);
    void addActions();
    void initCollectItem();
    void addOwnBaseActions();

    void attackItemCallback();
    void defendItemCallback();
    void detectItemCallback();
    void detectDefineCallback() const;
    void sendEmailItemCallback();
    void collectItemCallback();
    void enterTheBaseItemCallback();

    Live<WorldDetailedLayer> live_{this};
    WorldBuilding building_;
};

}  // namespace game
