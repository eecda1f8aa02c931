#pragma once

#include <fmt/format.h>

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"

/// The game is written in the engine's vocabulary, unqualified.
namespace game {
using namespace engine;
}  // namespace game
