#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Sells items, and gives what they hold when they are used.
void installItems(Registry& registry);

}  // namespace sandbox
