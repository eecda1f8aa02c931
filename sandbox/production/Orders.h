#pragma once

#include "sandbox/Registry.h"

namespace sandbox {

/// Serves the orders for monsters, reforms, props and research, and tells a login of those under way.
void installOrders(Registry& registry);

}  // namespace sandbox
