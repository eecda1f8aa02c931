#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the world map: its areas, scouting and moving the base.
void installMapRequests(Registry& registry);

}  // namespace sandbox
