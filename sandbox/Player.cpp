/*
 * Connects a role to the rest of the sandbox: pushes go to the world's game server, documents and
 * facts to the functions that features have registered.
 */
#include "sandbox/Player.h"

#include "sandbox/GameServer.h"

namespace sandbox {

Player::Player(World& world, std::string id, std::string serverId)
    : world_(world), id_(std::move(id)), serverId_(std::move(serverId)) {}

bool Player::isOnline() const {
    return world_.server && world_.server->player() == this;
}

void Player::push(std::string_view name, const Json& body) {
    if (isOnline()) world_.server->sendAfterReply(name, withBackCode(body));
}

void Player::pushBeforeReply(std::string_view name, const Json& body) {
    if (isOnline()) world_.server->send(name, withBackCode(body));
}

Json Player::compose(Document document) {
    Json composed = Json::object();
    const auto [first, last] = world_.registry().contributors_.equal_range(document);
    // Entries with equal keys keep their order of insertion, so a later feature finds the earlier
    // ones' members in `composed`.
    for (auto it = first; it != last; ++it) it->second(*this, composed);
    return composed;
}

// `fact` must point to an object of exactly `type`, since listeners cast it back unchecked; `emit`
// takes both from one argument.
void Player::notify(std::type_index type, const void* fact) {
    const auto [first, last] = world_.registry().listeners_.equal_range(type);
    for (auto it = first; it != last; ++it) it->second(*this, fact);
}

}  // namespace sandbox
