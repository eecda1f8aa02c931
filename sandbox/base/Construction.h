#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves building, upgrading and demolishing.
void installConstruction(Registry& registry);

}  // namespace sandbox
