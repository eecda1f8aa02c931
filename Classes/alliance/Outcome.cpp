/*
 * Scans the caller's table in order, so the first row with the reply's code wins, and alerts its
 * translated text; with no match nothing is shown.
 */
#include "alliance/Outcome.h"

#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"

namespace game {

std::optional<std::string_view> outcomeKey(const Reply& reply, std::span<const Outcome> outcomes) {
    for (const Outcome& outcome : outcomes) {
        if (reply.parsed() && reply.code() == outcome.code) return outcome.textKey;
    }
    return std::nullopt;
}

void alertOutcome(const Reply& reply, std::span<const Outcome> outcomes) {
    if (const auto key = outcomeKey(reply, outcomes)) alert(tr(*key));
}

}  // namespace game
