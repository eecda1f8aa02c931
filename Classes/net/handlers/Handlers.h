#pragma once

#include <span>
#include <string_view>

#include "net/Reply.h"

// What the client itself does with the server's replies and pushes, before any screen's callback sees them.
namespace game {

/// Runs the handler of that name (without "cmd=>"), if there is one and the reply is fit for it. A missing member reads
/// as 0 or empty.
void applyToModels(std::string_view name, const Reply& reply);

struct ReplyHandler {
    enum class When {
        Always,   ///< Even when the text is no JSON.
        Parsed,   ///< Pushes carry no "backCode", and some replies count whatever theirs says.
        Success,  ///< "backCode" is -1.
    };

    std::string_view name;
    When when;
    void (*apply)(const Reply&);
};

std::span<const ReplyHandler> playerHandlers();
std::span<const ReplyHandler> worldHandlers();
std::span<const ReplyHandler> eventHandlers();
std::span<const ReplyHandler> allianceHandlers();

/// The analytics' name for gems spent on nothing in particular.
constexpr std::string_view kUnknownItem = "未知";

/// Applies a reply's "award" and its "spend".
void settleAwardAndSpend(const Reply& reply);

}  // namespace game
