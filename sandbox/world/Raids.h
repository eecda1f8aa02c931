#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Attacks by scripted players on the base, or on a resource point that the player holds. None comes by itself: the
/// cheat "raid" sends one.
void installRaids(Registry& registry);

}  // namespace sandbox
