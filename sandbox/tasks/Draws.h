#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the normal and the super lucky draw.
void installDraws(Registry& registry);

}  // namespace sandbox
