/*
 * Sells items and opens them. Using an owned item and buying one for immediate use both end in
 * `use`, and differ in the price they hand it: the pieces themselves, or gold. `use` checks the
 * deal, takes the price, and then moves the base, makes a gene or grants what the pieces hold.
 * `kContents` matches an item's type and code to the function that lists its contents, and an item
 * without a row is taken for a boost.
 */
#include "sandbox/tasks/Items.h"

#include <algorithm>

#include <fmt/format.h>

#include "production/rules/MonsterType.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/commander/GeneStock.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/Marches.h"
#include "tasks/rules/Items.h"

namespace sandbox {
namespace {

constexpr int kNoSuchDeal = 1;
constexpr int kArmiesOut = 3;
// The most pieces in one request, which also bounds the loop in `use`.
constexpr int kMostAtOnce = 99'999;

// The codes at which a run of similar items begins. Subtracting them from an item's code gives its
// place in the run.
constexpr int kFirstResourcePack = 12;
constexpr int kFirstGeneChest = 6;
constexpr int kFirstChipChest = 9;

GoodsConfig goodsNamedIn(Player& player, const Json& body) {
    return configTables(player).getFixedGoodData(body["type"].asInt(), body["code"].asInt());
}

/// What one piece of an item with the properties `a` and `b` holds.
struct Piece {
    int code;
    int a;
    int b;
    Random& random;

    // The codes in the award keys count from 1, hence the lower bound.
    int anyOf(int count) const { return random.between(1, count); }
};

AwardList resourcePack(const Piece& piece) {
    // Code 12 gives the first kind. After the last kind the remainder returns to 0, so later codes
    // go through the same kinds again, and their amount comes from their own property.
    return {{std::string(kResourceKinds[(piece.code - kFirstResourcePack) % kResourceKinds.size()].awardKey), piece.a}};
}

AwardList resourceChest(const Piece& piece) {
    return {{"R_Iron", piece.a}, {"R_Oil", piece.a}, {"R_Crystal", piece.a}};
}

AwardList materials(const Piece& piece) {
    return {{fmt::format("Material_{}", piece.anyOf(kGeneMaterialCount)), piece.a}};
}

AwardList chips(const Piece& piece) {
    // Drawn in a statement of its own, because the order in which the arguments of a call are
    // evaluated is not fixed, and two draws in one call could change places.
    const int type = piece.anyOf(kGeneTypeCount);
    // Chest 9 gives quality 2 and chest 10 gives quality 3.
    const int quality = 2 + piece.code - kFirstChipChest;
    return {{fmt::format("GeneChip_{}_{}_{}", type, quality, piece.anyOf(kMonsterTypeCount)), piece.a}};
}

AwardList monsters(const Piece& piece) {
    return {{fmt::format("Monster_{}_{}", piece.anyOf(kMonsterTypeCount), piece.b), piece.a}};
}

AwardList anyBoostItem(const Piece& piece) {
    // Picks a kind of boost and gives the first item that has it. Each kind must therefore have at
    // least one item, since `front` of an empty list is undefined.
    return {{boostItems(GainType{piece.anyOf(kGainTypeCount)}).front().key(), 1}};
}

AwardList badgesAndBooks(const Piece& piece) {
    return {{"Goods_4_3", piece.a}, {"Goods_4_4", piece.b}};
}

AwardList vipPoints(const Piece& piece) {
    return {{"VipExp", piece.a}};
}

// Both ends of a code range belong to it, and the first row that fits is used. Chest codes 6 to 8
// have no row here: gene chests begin at 6, and `use` sends items that hold a gene to `unpackGene`
// instead.
constexpr struct {
    int type;
    int firstCode;
    int lastCode;
    AwardList (*contents)(const Piece&);
} kContents[] = {
    {GoodsType::Resource, kFirstResourcePack, 26, resourcePack},
    {GoodsType::Chest, 1, 3, resourceChest},
    {GoodsType::Chest, 4, 5, materials},
    {GoodsType::Chest, kFirstChipChest, 10, chips},
    {GoodsType::Chest, 11, 12, monsters},
    {GoodsType::Chest, 13, 13, resourceChest},
    {GoodsType::Chest, 14, 15, anyBoostItem},
    {GoodsType::Chest, 16, 16, badgesAndBooks},
    {GoodsType::Other, 6, 7, vipPoints},
};

AwardList contentsOf(const GoodsConfig& goods, Random& random) {
    const Piece piece{goods.id, static_cast<int>(goods.propertyA), static_cast<int>(goods.propertyB), random};
    for (const auto& row : kContents) {
        if (row.type == goods.type && goods.id >= row.firstCode && goods.id <= row.lastCode) return row.contents(piece);
    }
    // One item can give several boosts, each for the same number of hours. The list stays empty
    // when `boostsOf` names none.
    AwardList hours;
    for (const GainType kind : boostsOf({goods.type, goods.id})) {
        hours.emplace_back(fmt::format("Buff_{}", static_cast<int>(kind)), piece.b);
    }
    return hours;
}

Json relocate(Player& player) {
    const Vec2 tile = player.world().state<Atlas>().randomFreeTile();
    moveBase(player, tile);
    return {{"newPositionX", static_cast<int>(tile.x)}, {"newPositionY", static_cast<int>(tile.y)}};
}

Json unpackGene(Player& player, const GoodsConfig& goods) {
    Random& random = player.random();
    // A chest fixes only the quality, 1 for code 6 and 2 for code 7, and draws the rest; for other
    // items the code itself tells all three. Values in braces are evaluated from left to right, so
    // the two draws keep their order.
    const GeneGoodsCode code = goods.type == GoodsType::Chest
                                   ? GeneGoodsCode{random.between(1, kGeneTypeCount), 1 + goods.id - kFirstGeneChest,
                                                   random.between(1, kMonsterTypeCount)}
                                   : getGeneFromGoodsCode(goods.id);
    const GeneStruct& gene = player.state<GeneStock>().addGene(code.kind, code.quality, code.useFor);
    return {{"Gene", fmt::format("{}_{}_{}_{}", gene.id, gene.type, gene.quality, gene.useFor)}};
}

/// Uses `number` pieces for `price`.
Json use(Player& player, const GoodsConfig& goods, int number, const Json& price) {
    const ItemId item{goods.type, goods.id};
    // An item that is not meant for use in numbers is held to one piece.
    if (!goods.couldUse || number < 1 || number > (goods.useMultiple ? kMostAtOnce : 1)) return refuse(kNoSuchDeal);
    // Tested before the payment, so that a refused move does not cost the item.
    if (item == kRandomMove && !player.state<Marches>().all().empty()) return refuse(kArmiesOut);
    // The last step that can refuse. Whatever may forbid the deal has to be tested above, or the
    // player would pay for nothing.
    if (!pay(player, price)) return refuse(kCannotAfford);

    if (item == kRandomMove) return relocate(player);
    if (holdsGene(item)) return unpackGene(player, goods);
    AwardList award;
    // Each piece is drawn by itself, so ten chests can hold ten different things. They are
    // gathered first and granted together.
    for (int piece = 0; piece < number; ++piece) {
        std::ranges::move(contentsOf(goods, player.random()), std::back_inserter(award));
    }
    return {{"award", grant(player, awardOf(award))}};
}

Json useOwned(Player& player, const Json& body) {
    const GoodsConfig goods = goodsNamedIn(player, body);
    const int number = body["number"].asInt();
    // The price is the pieces themselves, so a player who owns too few is refused by the payment.
    return use(player, goods, number, {{goodsKey(goods.type, goods.id), number}});
}

Json buyAndUse(Player& player, const Json& body) {
    const GoodsConfig goods = goodsNamedIn(player, body);
    // Whether the item may be sold is tested here, and whether it may be used is tested in `use`;
    // both must hold.
    return goods.couldBuy ? use(player, goods, 1, {{"Gold", goods.price}}) : refuse(kNoSuchDeal);
}

Json buy(Player& player, const Json& body) {
    const GoodsConfig goods = goodsNamedIn(player, body);
    // Unlike in `useOwned`, a default of one piece is given here.
    const int number = body["number"].asInt(1);
    if (!goods.couldBuy || number < 1 || number > kMostAtOnce) return refuse(kNoSuchDeal);
    const int price = goods.price * number;
    if (!payGems(player, price)) return refuse(kCannotAfford);
    return {{"spend", price}, {"award", grant(player, {{goodsKey(goods.type, goods.id), number}})}};
}

}  // namespace

void installItems(Registry& registry) {
    registry.on(SocketRequestType::BuyGoods, buy);
    registry.on(SocketRequestType::UseGoods, useOwned);
    registry.on(SocketRequestType::BuyAndUseGoods, buyAndUse);
}

}  // namespace sandbox
