#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves what is done to genes and chips: equipping, strengthening, altering, composing and breaking down.
void installGeneLab(Registry& registry);

}  // namespace sandbox
