/*
 * Brings the production features into the registry, so that a caller needs one call and need not
 * know the single parts.
 */
#include "sandbox/Features.h"
#include "sandbox/production/Cures.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Orders.h"
#include "sandbox/production/Research.h"
#include "sandbox/production/Strength.h"

namespace sandbox {

void installProduction(Registry& registry) {
    installMonsters(registry);
    installResearch(registry);
    installOrders(registry);
    installCures(registry);
    installStrength(registry);
}

}  // namespace sandbox
