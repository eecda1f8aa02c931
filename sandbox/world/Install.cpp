/*
 * Installs the world map's features on one registry: map requests, base defence, marches and
 * raids.
 */
#include "sandbox/Features.h"
#include "sandbox/world/BaseDefence.h"
#include "sandbox/world/MapRequests.h"
#include "sandbox/world/Marches.h"
#include "sandbox/world/Raids.h"

namespace sandbox {

void installWorld(Registry& registry) {
    installMapRequests(registry);
    installBaseDefence(registry);
    installMarches(registry);
    installRaids(registry);
}

}  // namespace sandbox
