#pragma once

#include "launcher/Options.h"

namespace driver {

/// Plays the journey that the options name, with no display. Returns the exit status: 0 when every step held, 1 when
/// one did not, 2 when the script cannot be read. The language is described in docs/journeys.md.
int playJourney(launcher::Options options);

}  // namespace driver
