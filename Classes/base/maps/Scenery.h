#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game {

/// Brings the base map to life: the rocks and plants in the foreground, the elevator, the trucks and the helicopter.
void addScenery(Node& ground);

}  // namespace game
