#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Sells seats of the build queue, as many as the VIP level allows.
void installBuildSeats(Registry& registry);

}  // namespace sandbox
