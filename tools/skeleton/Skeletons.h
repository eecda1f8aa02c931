#pragma once

#include "tools/art/Manifest.h"
#include "tools/pack/Pack.h"

namespace tools {

/// Plans the skeleton, atlas and texture of each figure in the .rig files (see docs/assets.md). A figure is a picture
/// whose layers name the bones that carry them. An unknown bone or a malformed line is a problem.
void addSkeletons(Pack& pack, const std::vector<Source>& sources, const Manifest& manifest);

}  // namespace tools
