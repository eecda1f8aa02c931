#pragma once

#include "sandbox/Facts.h"
#include "sandbox/Player.h"
#include "sandbox/Registry.h"

// Each feature's share of the sandbox lies in the folder of its name. They are installed in this order.
namespace sandbox {

void installShell(Registry& registry);
void installNet(Registry& registry);
void installBase(Registry& registry);
void installProduction(Registry& registry);
void installWorld(Registry& registry);
void installBattle(Registry& registry);
void installCommander(Registry& registry);
void installAlliance(Registry& registry);
void installSocial(Registry& registry);
void installEvents(Registry& registry);
void installTasks(Registry& registry);

/// A registry with all of them.
Registry installFeatures();

}  // namespace sandbox
