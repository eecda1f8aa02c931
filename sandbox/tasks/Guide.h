#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Follows a newcomer through the guide, so that the next login takes it up at the right stage. The client reports only
/// the prologue's end and a skip; the other stages are told from what the player asks for.
void installGuide(Registry& registry);

}  // namespace sandbox
