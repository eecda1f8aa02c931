#pragma once

#include "base/BuildingData.h"
#include "shell/kit/SideScreen.h"

namespace game {

class BuildingUpgradePane;

/// The screen of one building: its upgrade and, for the kinds that have them once built, its function and its queue.
class BuildingDetailedLayer final : public SideScreen {
public:
    static BuildingDetailedLayer* getInstance() { return Live<BuildingDetailedLayer>::get(); }

    BuildingDetailedLayer(const BuildingPtr& building, bool pointAtUpgrade);

    bool shows(BuildingType type, int coordinate) const { return type == type_ && coordinate == coordinate_; }
    /// Shows the building's present state. Any other building than the screen's own is ignored.
    void setBuildingUpgradeData(const BuildingPtr& building, bool pointAtUpgrade);
    /// Switch to the function tab and to the queue tab, where the building has them.
    void jumpToCreateDetailLayer();
    void jumpToCreatingLayer();

    void close() override;

private:
    Node& addFunctionPane();
    Node& addQueuePane();
    void jumpTo(int tab);

    Live<BuildingDetailedLayer> live_{this};
    BuildingType type_;
    int coordinate_;
    BuildingUpgradePane* upgrade_;
};

}  // namespace game
