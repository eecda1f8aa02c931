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
std::optional<std::string_view> outcomeKey(const Reply& reply, std::span<const Outcome> outcomes);
/// Shows the reply's text in an alert, if the table has one.
void alertOutcome(const Reply& reply, std::span<const Outcome> outcomes);

}  // namespace game
