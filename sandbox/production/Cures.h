#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the cure of wounded monsters.
void installCures(Registry& registry);

}  // namespace sandbox
