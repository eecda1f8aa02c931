#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the gene dungeon: its progress, fights, sweeps and resets. Its fights cost no monsters.
void installGeneDungeon(Registry& registry);

}  // namespace sandbox
