#pragma once

#include "sandbox/Registry.h"

// The parts of the alliance feature.
namespace sandbox {

/// The lists, founding, applying and being admitted, and the reward for it.
void installJoining(Registry& registry);
/// Duties, settings, signatures and leaving.
void installDuties(Registry& registry);

}  // namespace sandbox
