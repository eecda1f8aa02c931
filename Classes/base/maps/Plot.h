#pragma once

#include "base/BuildingData.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Normal plots take iron, oil and crystal factories; special plots take virus factories.
enum class PlotKind { Normal = 1, Special = 2 };

/// One plot of the resource field, hidden until the command centre opens it. Each kind is numbered from 1.
class Plot final : public Sprite {
public:
    /// `onBadge` is told of each level badge that the plot puts up.
    Plot(PlotKind kind, int number, std::function<void(Node&)> onBadge);

    PlotKind kind() const { return kind_; }
    int number() const { return number_; }
    /// The factory that stands or is being built here, or null.
    BuildingPtr building() const;
    /// The factory's picture, or the plot itself while it is empty.
    Node& face() { return factory_ ? *factory_ : *this; }

    /// Brings the plot in line with the player's buildings.
    void refresh();
    void updateProgressBar();

private:
    void createResBuildingSpr(const BuildingData& building);

    PlotKind kind_;
    int number_;
    std::function<void(Node&)> onBadge_;
    /// Tagged with its building's autoID.
    Weak<Node> factory_;
};

/// The kinds that fit a plot, in the order in which they are offered.
std::vector<BuildingType> factoriesFor(PlotKind kind);

}  // namespace game
