/*
 * Handles what a player owns, gains and pays as named amounts: a resource key, "Gold" for gems, or
 * a goods key. changeWallet applies one such amount and amountHeld reads one; paying, granting and
 * the cheats build on them. In a grant, a name the wallet does not take goes on to advanceRole as
 * experience or medals, and a fact follows for each member so that other features can add their
 * own kinds. A payment checks the whole price before it takes anything.
 */
#include "sandbox/base/Wallet.h"

#include <algorithm>

#include "base/rules/Saturate.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Role.h"
#include "shell/rules/Goods.h"

namespace sandbox {
namespace {

struct StartingWallet {
    ResourcesData resources;
    int gems;
    std::string_view goods;
};

/// The guide spends a command book, an honour badge and one of the two iron items.
constexpr StartingWallet kNewcomer{
    {5000, 5000, 5000, 1000, 500}, 100, "Goods_4_4=1+Goods_4_3=1+Goods_1_2=1+Goods_1_17=1"};
constexpr StartingWallet kVeteran{
    {900'000, 850'000, 800'000, 300'000, 200'000},
    20'000,
    "Goods_1_1=1+Goods_1_2=5+Goods_1_3=2+Goods_1_4=3+Goods_1_8=1+Goods_1_12=12+Goods_1_17=6+Goods_1_18=4+Goods_1_24=2+"
    "Goods_2_1=3+Goods_2_3=2+Goods_2_5=4+Goods_2_7=2+Goods_2_10=3+Goods_2_11=3+"
    "Goods_3_1=5+Goods_3_4=3+Goods_3_6=2+Goods_3_9=1+Goods_3_11=2+Goods_3_14=1+"
    "Goods_4_1=2+Goods_4_2=2+Goods_4_3=120+Goods_4_4=8+Goods_4_5=12+Goods_4_6=2"};

void add(int& total, int amount) {
    // Stops at the limits of int, where a plain addition would overflow.
    total = saturatingAdd(total, amount);
}

/// Changes a resource, the gems or an item; false for any other key.
bool changeWallet(Wallet& wallet, std::string_view name, int amount) {
    if (const auto resource = resourceOfAwardKey(name)) {
        wallet.resources.add(*resource, amount);
    } else if (name == "Gold") {
        add(wallet.gems, amount);
    } else if (const AwardKey key = AwardKey::parse(name); key.kind == AwardKey::Kind::Goods) {
        // The lookup creates a missing item at 0, and an item spent down to 0 keeps its entry,
        // which is why describeBackpack skips counts of 0.
        add(wallet.goods[{key.first, key.second}], amount);
    } else {
        return false;
    }
    return true;
}

/// -1 for what a wallet does not hold.
std::int64_t amountHeld(const Wallet& wallet, std::string_view name) {
    if (const auto resource = resourceOfAwardKey(name)) return wallet.resources.get(*resource);
    if (name == "Gold") return wallet.gems;
    const AwardKey key = AwardKey::parse(name);
    // The -1 is below any amount canAfford accepts, so a price with an unknown key fails even when
    // its amount is 0.
    return key.kind == AwardKey::Kind::Goods ? wallet.count(key.first, key.second) : -1;
}

void advanceRole(Player& player, std::string_view name, int amount) {
    Role& role = player.state<Role>();
    // Adds experience only; the raise functions below turn it into levels.
    const auto gained = [&](LevelProgress progress) {
        return LevelProgress{progress.level, saturatingAdd(progress.exp, amount)};
    };
    if (name == "Exp") {
        const int before = role.hero.level;
        role.hero = raiseHeroLevel(configTables(player), gained(role.hero));
        // Each level passed gets its own fact: going from 4 to 6 emits 5 and then 6. The role
        // already holds the final level by then, and `last` is fixed beforehand, so a listener
        // that grants more experience does not lengthen this loop.
        for (int level = before + 1, last = role.hero.level; level <= last; ++level) player.emit(LevelReached{level});
    } else if (name == "VipExp") {
        role.vip = raiseVipLevel(configTables(player), gained(role.vip));
    } else if (name == "Prestige") {
        role.prestige = raisePrestigeLevel(gained(role.prestige));
    } else if (name == "Medals") {
        add(role.todayMedals, amount);
        role.totalMedals += amount;
    }
}

void fillWallet(Player& player) {
    const StartingWallet& start = player.isVeteran() ? kVeteran : kNewcomer;
    Wallet& wallet = player.state<Wallet>();
    wallet.resources = start.resources;
    wallet.gems = start.gems;
    // Goods are added through changeWallet, while the resources and gems above are overwritten.
    for (const auto& [name, count] : awardStringToList(start.goods)) changeWallet(wallet, name, count);
}

void describeStock(Player& player, Json& document) {
    const Wallet& wallet = player.state<Wallet>();
    document.set("gems", std::to_string(wallet.gems));
    for (const ResourceKind& kind : kResourceKinds) {
        document.set(kind.roleKey, std::to_string(wallet.resources.get(kind.type)));
    }
}

void describeBackpack(Player& player, Json& document) {
    Json rows = Json::array();
    for (const auto& [item, count] : player.state<Wallet>().goods) {
        if (count > 0) rows.push(Json::array({item.first, item.second, count}));
    }
    document.set("goodsData", std::move(rows));
}

void setAmounts(Player& player, const Json& amounts) {
    Wallet& wallet = player.state<Wallet>();
    for (const auto& [name, amount] : amounts.members()) {
        if (const auto resource = resourceOfAwardKey(name)) {
            // Resources are set directly because their amounts are 64-bit, while changeWallet
            // takes an int.
            wallet.resources.set(*resource, amount.asInt64());
        } else {
            // Reaches the wanted amount by applying the difference: with 30 gems held and 100
            // asked for, it adds 70. For an unknown name changeWallet returns false and nothing
            // happens.
            changeWallet(wallet, name, saturatingSubtract(amount.asInt(), static_cast<int>(amountHeld(wallet, name))));
        }
    }
}

}  // namespace

int Wallet::count(int type, int code) const {
    // Uses find because the index operator would insert an entry and cannot be called on a const
    // map.
    const auto found = goods.find({type, code});
    return found == goods.end() ? 0 : found->second;
}

Json grant(Player& player, const Json& award) {
    for (const auto& [name, value] : award.members()) {
        const int amount = value.asInt();
        if (!changeWallet(player.state<Wallet>(), name, amount)) advanceRole(player, name, amount);
        // Emitted after the change and for every member, including those the wallet or role took,
        // so a listener sees the new balance and must pick out its own keys.
        player.emit(Granted{name, AwardKey::parse(name), amount});
    }
    return award;
}

bool canAfford(Player& player, const Json& price) {
    return std::ranges::all_of(price.members(), [&](const Json::Member& member) {
        const std::int64_t amount = member.value.asInt64();
        // Refuses an amount that does not fit an int, since pay takes the int value and would
        // otherwise charge a different sum from the one checked here.
        return amount >= 0 && amount == member.value.asInt() &&
               amountHeld(player.state<Wallet>(), member.key) >= amount;
    });
}

bool pay(Player& player, const Json& price) {
    if (!canAfford(player, price)) return false;
    // canAfford has let through only amounts from 0 to the int maximum, so the negation cannot
    // overflow.
    for (const auto& [name, amount] : price.members()) changeWallet(player.state<Wallet>(), name, -amount.asInt());
    // A price without gems, or with 0 gems, emits nothing.
    if (const int gems = price["Gold"].asInt(); gems > 0) player.emit(GemsSpent{gems});
    return true;
}

bool payResources(Player& player, const ResourcesData& cost) {
    // Zero amounts are left out by awardOf, so a cost of nothing becomes an empty price, which pay
    // accepts.
    return pay(player, awardOf(cost));
}

bool payGems(Player& player, int gems) {
    return pay(player, {{"Gold", gems}});
}

bool payGoods(Player& player, int type, int code, int count) {
    return pay(player, {{goodsKey(type, code), count}});
}

void pushResources(Player& player, const ResourcesData& change) {
    // Applies no limit of its own, so the caller must do so, as deliver does with the storage
    // room. The client is sent the difference and not the new stock.
    player.state<Wallet>().resources += change;
    player.push("updateResource", {{"getIron", change.getIron()},
                                   {"getOil", change.getOil()},
                                   {"getCrystal", change.getCrystal()},
                                   {"getVirus", change.getVirus()},
                                   {"getInfect", change.getInfect()}});
}

Json awardOf(const AwardList& items) {
    Json award = Json::object();
    // Adds to the value already there because set alone would replace it: the same key with 2 and
    // then 3 gives 5.
    for (const auto& [name, amount] : items) award.set(name, saturatingAdd(award[name].asInt(), amount));
    return award;
}

Json awardOf(const AwardMap& items) {
    return awardOf(AwardList(items.begin(), items.end()));
}

Json awardOf(const ResourcesData& amounts) {
    Json award = Json::object();
    for (const ResourceKind& kind : kResourceKinds) {
        if (amounts.get(kind.type) != 0) award.set(kind.awardKey, amounts.get(kind.type));
    }
    return award;
}

void installWallet(Registry& registry) {
    registry.onNewPlayer(fillWallet);
    registry.onRole(describeStock);
    registry.onPersonalData(describeBackpack);
    // "own" sets absolute amounts, while "grant" adds to them and sets off level-ups and facts.
    registry.cheat("own", setAmounts);
    registry.cheat("grant", [](Player& player, const Json& award) { grant(player, award); });
}

}  // namespace sandbox
