#pragma once

#include "launcher/Options.h"
#include "tests/driver/Script.h"

namespace driver {

struct Context;

/// Where virtual time starts: Wednesday, 4 March 2026, 10:00 UTC.
inline constexpr double kStartOfTime = 1772618400;

/// Plays one step.
Problem perform(const Step& step, Context& context);

/// Plays the journey that the options name, with no display. Returns the exit status: 0 when every step held, 1 when
/// one did not, 2 when the script cannot be read. The language is described in docs/journeys.md.
int playJourney(launcher::Options options);

}  // namespace driver
