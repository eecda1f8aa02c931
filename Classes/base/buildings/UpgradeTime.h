#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game::ui {

/// A clock and how long an upgrade takes: green, with an arrow, while an event speeds everything up.
NodePtr upgradeTime(int seconds);

}  // namespace game::ui
