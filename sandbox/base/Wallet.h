#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "base/rules/ResourcesData.h"
#include "sandbox/Player.h"
#include "shell/rules/AwardKey.h"

// What a player owns, pays and is given. Nothing here tells the client: it works out a cost by itself, or reads the
// award or spend object in the reply.
//
//     if (!pay(player, {{"Gold", price}})) return refuse(kCannotAfford);
//     return {{"spendGold", price}, {"award", grant(player, {{"Goods_4_3", 2}})}};
namespace sandbox {

/// The "backCode" of a request whose price the player cannot pay.
inline constexpr int kCannotAfford = 2;

/// `player.state<Wallet>()`.
struct Wallet {
    ResourcesData resources;
    int gems = 0;
    /// The backpack, by goods type and code.
    std::map<std::pair<int, int>, int> goods;

    int count(int type, int code) const;
};

/// One member of an award has been granted. A feature that keeps its own kind of thing (genes, chips, materials,
/// boosts, alliance experience) listens for its keys and adds them itself.
struct Granted {
    std::string_view name;
    AwardKey key;
    int amount;
};

/// Gems were paid.
struct GemsSpent {
    int amount;
};

/// Gives everything in an award object, with the level-ups that follow, and returns that object for the reply.
Json grant(Player& player, const Json& award);

/// A price is an object of resource, "Gold" and goods keys. One with any other key, or a negative amount, is never
/// affordable.
bool canAfford(Player& player, const Json& price);
/// Pays all of the price, or nothing and returns false.
[[nodiscard]] bool pay(Player& player, const Json& price);
[[nodiscard]] bool payResources(Player& player, const ResourcesData& cost);
[[nodiscard]] bool payGems(Player& player, int gems);
[[nodiscard]] bool payGoods(Player& player, int type, int code, int count = 1);

/// Changes the stock by `change`, outside any reply, and tells the client by the push "updateResource".
void pushResources(Player& player, const ResourcesData& change);

/// Award objects from a table's award, or from the resources that are not 0. Equal keys add up.
Json awardOf(const AwardList& items);
Json awardOf(const AwardMap& items);
Json awardOf(const ResourcesData& amounts);

void installWallet(Registry& registry);

}  // namespace sandbox
