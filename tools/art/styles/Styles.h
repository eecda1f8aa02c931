#pragma once

#include "tools/art/Layer.h"

namespace tools {

/// Null for an unknown name.
const Style* findStyle(std::string_view name);

// Each file of this folder holds one table.
std::span<const Style> surfaceStyles();
std::span<const Style> controlStyles();
std::span<const Style> markStyles();
std::span<const Style> lightStyles();
std::span<const Style> sceneryStyles();
std::span<const Style> solidStyles();
std::span<const Style> terrainStyles();

}  // namespace tools
