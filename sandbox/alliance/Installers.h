#pragma once

#include "sandbox/Registry.h"

// The parts of the alliance feature.
namespace sandbox {

/// The lists, founding, applying and being admitted, and the reward for it.
void installJoining(Registry& registry);
/// Duties, settings, signatures and leaving.
void installDuties(Registry& registry);
/// Activity, the sharing of hauls and the event log.
void installActivity(Registry& registry);
/// Donations, and what the technologies do for the members.
void installTechnologies(Registry& registry);
void installAllianceShop(Registry& registry);
void installDungeon(Registry& registry);
/// Garrisons, both the player's own and those of allies.
void installGarrisons(Registry& registry);

}  // namespace sandbox
