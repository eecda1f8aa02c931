#pragma once

#include "tools/pack/Pack.h"

namespace tools {

/// Plans an MP3 or WAV file for each line of the .sound files (see docs/assets.md). A malformed line is a problem.
void addSounds(Pack& pack, const std::vector<Source>& sources);

}  // namespace tools
