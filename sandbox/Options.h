#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace sandbox {

/// What a newly created role starts as: a newcomer, or a developed player who can reach every screen.
enum class PlayerKind { New, Veteran };

struct Options {
    /// The asset pack, from which the sandbox reads its tables and serves its downloads.
    std::string packFolder;
    PlayerKind player = PlayerKind::New;
    std::uint64_t seed = 1;
    /// How many of the latest requests the record keeps. A test that checks what was sent reads them all; a game
    /// played for hours, or the benchmarks, need only a few.
    std::size_t requestsKept = std::numeric_limits<std::size_t>::max();
};

}  // namespace sandbox
