#pragma once

#include <optional>

#include "base/maps/BaseMap.h"

namespace game {

class Plot;
enum class PlotKind;

/// The resource field: numbered plots for factories around the main base, of which more open as the command centre
/// rises. Like the base map, it is told when what it shows has changed.
class ResourcesMapLayer final : public BaseMap {
public:
    static ResourcesMapLayer* getInstance() { return Live<ResourcesMapLayer>::get(); }
    /// The map is made when it is first shown.
    static void setResLayerVisible(bool visible);

    ResourcesMapLayer();

    /// Opens the plots that the command centre allows, and shows on each the factory that the player has there.
    void updatePlots();
    void updateProgressBar();

    /// Where the newbie guide points, in world coordinates: the middle of the main base, and of a normal plot if the
    /// field has one of that number.
    Vec2 getNewBieGuideMainPos() const;
    std::optional<Vec2> getNewbieGuideResPos(int plot) const;

private:
    void addPlots(PlotKind kind, const Json& positions);
    Node* targetAt(Vec2 world) const override;
    void onTapped(Node& target) override;
    void openPlot(Plot& plot);

    Live<ResourcesMapLayer> live_{this};
    Node* mainBase_;
    std::vector<Plot*> plots_;
};

}  // namespace game
