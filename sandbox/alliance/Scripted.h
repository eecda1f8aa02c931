#pragma once

#include "sandbox/alliance/Alliance.h"

// The alliances that are there from the start.
namespace sandbox {

void foundScriptedAlliances(Alliances& alliances, World& world);
/// Makes the player the leader of the home alliance, with a past in it.
void seatVeteran(Player& player);

}  // namespace sandbox
