#pragma once

#include "alliance/rules/UnionActivity.h"
#include "sandbox/alliance/Alliance.h"

namespace sandbox {

/// Counts a member's deed towards the day's activity, unless its cap is reached, and books the contribution that it
/// earns them or, when negative, costs them. The announcements follow the reply.
void recordDeed(Alliance& alliance, Member& member, ActivityDeed deed, int contribution = 0);

/// What the activity level adds to the dungeon's chests, in percent.
int chestBonusPercent(const Alliance& alliance);

}  // namespace sandbox
