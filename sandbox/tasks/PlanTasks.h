#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Keeps the chains of plan tasks: a task opens when the one before it is claimed, and once done stays done.
void installPlanTasks(Registry& registry);

}  // namespace sandbox
