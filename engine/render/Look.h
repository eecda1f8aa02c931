#pragma once

#include <cstdint>

namespace engine {

/// How a node's own picture is shaded.
enum class Look : std::uint8_t { Plain, Gray, Yellow, Bright };

}  // namespace engine
