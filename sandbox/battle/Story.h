#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// The story campaign: its chapters, fights, star boxes and buffs.
void installStory(Registry& registry);

}  // namespace sandbox
