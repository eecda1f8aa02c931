#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

struct Site;

/// Files what a scout finds at a site, and returns the reply to the scouting request.
Json fileScoutReport(Player& player, const Site& site);

/// Serves the world map: its areas, scouting and moving the base.
void installMapRequests(Registry& registry);

}  // namespace sandbox
