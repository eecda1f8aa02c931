// The alliance shop. Its stock is the whole alliance's, and lasts a day; nobody gets the same treasure twice.

#include <algorithm>
#include <set>

#include "sandbox/alliance/Activity.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"

namespace sandbox {
namespace {

constexpr int kSoldOut = 3;
constexpr int kTooLittleContribution = 4;
constexpr int kNotOnOffer = 5;
constexpr int kAlreadyExchanged = 6;

constexpr int kTreasuresOnOffer = 3;

/// An alliance's day in the shop.
struct Stock {
    /// How far the treasures have moved on through the table.
    struct Rotation {
        // Grows without wrapping; the modulo is taken where it is used. It sits in the alliance's
        // state, outside Stock, so that it carries on when a new day brings a new Stock.
        int next = 0;
    };

    // Picks the day's treasures in turn. With five in the table, the first day offers places 0, 1
    // and 2, and the next day 3, 4 and 0.
    explicit Stock(Alliance& alliance) {
        std::vector<int> all;
        for (const UnionShopStruct& offer : configTables(alliance.world()).unionShopData) {
            if (offer.treasure) all.push_back(offer.id);
        }
        int& next = alliance.state<Rotation>().next;
        // The cap keeps a short table from offering the same treasure twice in a day. With no
        // treasures at all the loop doesn't run, so the modulo never divides by zero.
        while (std::ssize(treasures) < std::min<std::ptrdiff_t>(kTreasuresOnOffer, std::ssize(all)))
            treasures.push_back(all[next++ % all.size()]);
    }

    std::vector<int> treasures;
    /// By goods id.
    std::map<int, int> sold;
};

// Kept in the player's state and not in Stock, so it still counts when the rotation brings a
// treasure back.
struct ExchangedTreasures {
    std::set<int> ids;
};

Json listGoods(Player& player, const Json&) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    return {{"data", Json::arrayOf(alliance->today<Stock>().sold, [](const auto& sale) {
                 return Json::array({sale.first, sale.second});
             })}};
}

Json listTreasures(Player& player, const Json&) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    Stock& stock = alliance->today<Stock>();
    return {{"data", Json::arrayOf(stock.treasures,
                                   [&](int id) {
                                       // The lookup adds a zero for a treasure nobody has taken
                                       // yet, so the stock can't be const here.
                                       return Json::array({id, stock.sold[id]});
                                   })},
            {"hadChange", Json::arrayOf(player.state<ExchangedTreasures>().ids)}};
}

Json exchange(Player& player, const Json& body) {
    Alliance* alliance = allianceOf(player);
    Member* member = membershipOf(player);
    // The alliance pointer has no check of its own, so this relies on membershipOf giving null to
    // a player without an alliance.
    if (!member || !mayExchange(*member)) return refuse(kNoMember);
    const int id = body["goodsId"].asInt();
    const UnionShopStruct offer = configTables(player).getFixedUnionGoodsData(id);
    Stock& stock = alliance->today<Stock>();
    std::set<int>& exchanged = player.state<ExchangedTreasures>().ids;

    // A treasure must be among today's choice, while ordinary goods need a limit above 0.
    const bool shelved = offer.treasure ? std::ranges::count(stock.treasures, id) > 0 : offer.limit > 0;
    if (!shelved || alliance->record.level < offer.unionLevel) return refuse(kNotOnOffer);
    if (exchanged.contains(id)) return refuse(kAlreadyExchanged);
    // The count is shared: once the alliance has used up a limit of 5, its other members are
    // refused too.
    if (stock.sold[id] >= offer.limit) return refuse(kSoldOut);
    if (member->contribution < offer.price) return refuse(kTooLittleContribution);

    // Nothing is taken or counted before this point, so a refused exchange costs neither stock nor
    // contribution.
    ++stock.sold[id];
    if (offer.treasure) exchanged.insert(id);
    // The price goes in negative, where a donation passes its contribution as a positive number.
    recordDeed(*alliance, *member, ActivityDeed::Purchase, -offer.price);
    alliance->announce(UnionPushType::RunningValues, {{"goodsId", id}}, Timing::AfterReply);
    return {{"goodsId", id}, {"award", grant(player, {{offer.award, offer.amount}})}};
}

void announceTreasures(Player& player) {
    if (Alliance* alliance = allianceOf(player))
        alliance->announce(UnionPushType::RunningValues,
                           {{"shopGoods", Json::arrayOf(alliance->today<Stock>().treasures)}});
}

}  // namespace

void installAllianceShop(Registry& registry) {
    registry.on(GameOperateType::UnionNormalGoods, listGoods);
    registry.on(GameOperateType::UnionTreasureGoods, listTreasures);
    registry.on(SocketRequestType::ChangeInUnionShop, exchange);
    registry.onNewDay(announceTreasures);
}

}  // namespace sandbox
