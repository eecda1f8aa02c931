#pragma once

#include "base/rules/BuildingType.h"
#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game {

/// The unfolded row of the build list: what a new factory needs, and the button that builds it.
class ResBuildingDetailLayer final : public Node {
public:
    /// `onStarted` runs when the construction has begun, even if the panel has gone by then.
    ResBuildingDetailLayer(BuildingType type, int plot, Size size, std::function<void()> onStarted);
};

}  // namespace game
