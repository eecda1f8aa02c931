#pragma once

#include "shell/kit/Widgets.h"

namespace game::ui {

/// A clock and how long something takes: green, with an arrow, when an event has sped it up.
NodePtr duration(int seconds, const TextStyle& style, bool spedUp = false);

}  // namespace game::ui
