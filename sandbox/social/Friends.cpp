#include <algorithm>
#include <optional>

#include "sandbox/Names.h"
#include "sandbox/social/Chat.h"
#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

constexpr int kNoSuchPlayer = 1;
constexpr int kNothingToChange = 2;

struct Friends {
    explicit Friends(Player& player) {
        if (!player.isVeteran()) return;
        for (const char* name : {"Valkyrie", "Juniper", "小雨", "Зимний Волк", "Tinker"}) {
            all.push_back(findNeighbour(player.world(), name));
        }
    }

    /// In the order added.
    std::vector<const Neighbour*> all;
};

Json rowOf(const Neighbour* who) {
    return Json::array({Json(who->id).asInt(), who->rank, who->name, who->level, who->power});
}

const Neighbour* targetOf(Player& player, const Json& body) {
    return findNeighbour(player.world(), std::to_string(body["targetId"].asInt()));
}

Json getFriends(Player& player, const Json&) {
    return {{"friends", Json::arrayOf(player.state<Friends>().all, rowOf)}};
}

/// How well a name answers a search: the whole name before one that begins with it, before one that holds it.
std::optional<int> closeness(std::u32string_view name, std::u32string_view wanted) {
    if (name == wanted) return 0;
    if (name.starts_with(wanted)) return 1;
    if (name.find(wanted) != std::u32string_view::npos) return 2;
    return std::nullopt;
}

/// The one player whom a search finds, as the reply holds one: by id, or by a part of the name in either case. Of
/// several, the closest, and of those the strongest.
const Neighbour* searched(World& world, std::string_view text) {
    if (const Neighbour* exact = findNeighbour(world, text)) return exact;
    const std::u32string wanted = folded(text);
    if (wanted.empty()) return nullptr;
    const Neighbour* best = nullptr;
    int bestCloseness = 0;
    for (const Neighbour& neighbour : neighbours(world)) {
        const std::optional<int> how = closeness(folded(neighbour.name), wanted);
        if (how && (!best || *how < bestCloseness)) {
            best = &neighbour;
            bestCloseness = *how;
        }
    }
    return best;
}

Json searchPlayer(Player& player, const Json& body) {
    const Neighbour* found = searched(player.world(), body["targetName"].asString());
    return found ? Json{{"targetInfo", rowOf(found)}} : refuse(kNoSuchPlayer);
}

Json addFriend(Player& player, const Json& body) {
    const Neighbour* target = targetOf(player, body);
    if (!target) return refuse(kNoSuchPlayer);
    auto& friends = player.state<Friends>().all;
    if (std::ranges::count(friends, target) > 0) return refuse(kNothingToChange);
    friends.push_back(target);
    return {};
}

Json removeFriend(Player& player, const Json& body) {
    return std::erase(player.state<Friends>().all, targetOf(player, body)) > 0 ? Json() : refuse(kNothingToChange);
}

}  // namespace

void installFriends(Registry& registry) {
    registry.on(GameOperateType::GetFriends, getFriends);
    registry.on(SocketRequestType::SearchPlayer, searchPlayer);
    registry.on(SocketRequestType::AddFriend, addFriend);
    registry.on(SocketRequestType::RemoveFriend, removeFriend);
}

}  // namespace sandbox
