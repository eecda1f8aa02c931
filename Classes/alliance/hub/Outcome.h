#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "net/Reply.h"

namespace game {

/// What the player is told for one "backCode" of a request.
struct Outcome {
    int code;
    std::string_view textKey;
};

/// Empty for an unreadable reply, and for a code that is not in the table.
inline std::optional<std::string_view> outcomeKey(const Reply& reply, std::span<const Outcome> outcomes) {
    for (const Outcome& outcome : outcomes) {
        if (reply.parsed() && reply.code() == outcome.code) return outcome.textKey;
    }
    return std::nullopt;
}

}  // namespace game
