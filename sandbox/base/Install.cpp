/*
 * Registers every handler of the base features on one registry by calling each feature's own
 * installer in turn, so a base feature answers requests only once its installer is called here.
 */
#include "sandbox/Features.h"
#include "sandbox/base/BuildSeats.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Construction.h"
#include "sandbox/base/Energy.h"
#include "sandbox/base/Jobs.h"
#include "sandbox/base/Output.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"

namespace sandbox {

void installBase(Registry& registry) {
    installRole(registry);
    installWallet(registry);
    installEnergy(registry);
    installOutput(registry);
    installBuildSeats(registry);
    installBuildings(registry);
    installJobs(registry);
    installConstruction(registry);
}

}  // namespace sandbox
