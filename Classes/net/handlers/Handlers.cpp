/*
 * Routes a named reply or push to the one handler registered for it, provided that the reply is
 * fit. applyToModels() builds its index from the four tables on the first call and reuses it
 * afterwards; an unknown name does nothing.
 */
#include "net/handlers/Handlers.h"

#include <unordered_map>

#include "base/Hero.h"

namespace game {
namespace {

using HandlerIndex = std::unordered_map<std::string_view, const ReplyHandler*>;

HandlerIndex indexHandlers() {
    HandlerIndex index;
    for (const auto table : {playerHandlers(), worldHandlers(), eventHandlers(), allianceHandlers()}) {
        // emplace() keeps the first row of a repeated name, so names must be unique across all
        // four tables. Keys and pointers refer into the tables, which must outlive the index.
        for (const ReplyHandler& handler : table) index.emplace(handler.name, &handler);
    }
    return index;
}

bool isFit(const Reply& reply, ReplyHandler::When when) {
    using enum ReplyHandler::When;
    return when == Always || (when == Parsed ? reply.parsed() : reply.ok());
}

}  // namespace

void applyToModels(std::string_view name, const Reply& reply) {
    static const HandlerIndex index = indexHandlers();
    const auto found = index.find(name);
    if (found != index.end() && isFit(reply, found->second->when)) found->second->apply(reply);
}

void settleAwardAndSpend(const Reply& reply) {
    Hero::getInstance().addAward(reply["award"]);
    Hero::getInstance().spendProcess(reply["spend"], kUnknownItem);
}

}  // namespace game
