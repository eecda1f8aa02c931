/*
 * Sets up the story campaign, the arena and the leaderboards in one registry.
 */
#include "sandbox/Features.h"
#include "sandbox/battle/Arena.h"
#include "sandbox/battle/Story.h"

namespace sandbox {

void installBattle(Registry& registry) {
    installStory(registry);
    installArena(registry);
    installLeaderboards(registry);
}

}  // namespace sandbox
