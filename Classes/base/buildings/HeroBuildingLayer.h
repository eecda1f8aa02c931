#pragma once

#include <vector>

#include "base/BuildingData.h"
#include "shell/kit/Layer.h"

namespace engine {
class TableView;
}

namespace game {

/// The build queue, a tab of the commander's screen: the running upgrades, then the buildings that can be upgraded now,
/// then the rest.
class HeroBuildingLayer final : public Layer {
public:
    static HeroBuildingLayer* getInstance() { return Live<HeroBuildingLayer>::get(); }

    explicit HeroBuildingLayer(Size size);

    /// Orders the buildings afresh and rebuilds the rows.
    void updateVector();
    /// Moves a building to the top, leaving the others in their order, and scrolls up to it.
    void swapSprite(int autoID);

private:
    void createBuildingSpr(Node& cell, const BuildingPtr& building);
    void addRunningUpgrade(Node& row, const BuildingPtr& building);
    void addNextUpgrade(Node& row, const BuildingPtr& building);

    Live<HeroBuildingLayer> live_{this};
    std::vector<BuildingPtr> items_;
    TableView* list_;
};

}  // namespace game
