#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

/// What a newly created role starts as: a newcomer, or a developed player who can reach every screen.
enum class PlayerKind { New, Veteran };

struct Options {
    /// The asset pack, from which the sandbox reads its tables and serves its downloads.
    std::string packFolder;
    PlayerKind player = PlayerKind::New;
    std::uint64_t seed = 1;
};

}  // namespace sandbox
