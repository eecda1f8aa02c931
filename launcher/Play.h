#pragma once

#include "launcher/Options.h"

namespace launcher {

/// Runs the game in a window until the player leaves. Returns the exit status.
int play(const Options& options);

}  // namespace launcher
