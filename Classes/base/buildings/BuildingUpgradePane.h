#pragma once

#include "base/BuildingData.h"
#include "shell/kit/Layer.h"

namespace game {

/// The first tab of a building's screen: what the next level takes, and the buttons that start, hurry or cancel it.
class BuildingUpgradePane final : public Layer {
public:
    /// `closeScreen` closes the screen around the pane.
    BuildingUpgradePane(Size size, std::function<void()> closeScreen);

    /// Builds the pane anew. With `pointAtUpgrade` an arrow points at the upgrade button, unless an upgrade runs.
    void show(BuildingPtr building, bool pointAtUpgrade);

private:
    void addRunningUpgrade(int totalSeconds);
    void pointAt(Node& button);

    void upItemCallback();
    void immediateDoneItemCallback();
    void demolitionItemCallback();

    BuildingPtr building_;
    std::function<void()> closeScreen_;
};

}  // namespace game
