#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Counts the day's deeds towards the daily tasks, and pays their rewards.
void installDailyTasks(Registry& registry);

}  // namespace sandbox
