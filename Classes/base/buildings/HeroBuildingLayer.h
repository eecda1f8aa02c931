#pragma once

#include <vector>

#include "base/BuildingData.h"
#include "shell/kit/Layer.h"

namespace engine {
class TableView;
}

namespace game {

/// The build queue, a tab of the commander's screen: the running upgrades, then the buildings that can be upgraded now,
/// then the rest, in the order they had when the list opened.
class HeroBuildingLayer final : public Layer {
public:
    static HeroBuildingLayer* getInstance() { return Live<HeroBuildingLayer>::get(); }

    explicit HeroBuildingLayer(Size size);

    /// Refreshes the rows in place, dropping the buildings that are gone and adding new ones at the end.
    void updateVector();

private:
    void createBuildingSpr(Node& cell, const BuildingPtr& building);
    void addRunningUpgrade(Node& row, const BuildingPtr& building);
    void addNextUpgrade(Node& row, const BuildingPtr& building);

    Live<HeroBuildingLayer> live_{this};
    std::vector<BuildingPtr> items_;
    TableView* list_;
};

}  // namespace game
