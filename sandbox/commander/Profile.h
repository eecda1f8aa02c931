#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the commander screen: skills, the command level, prestige, the medal ranking and renaming.
void installProfile(Registry& registry);

}  // namespace sandbox
