/*
 * Answers which items start a boost and which boosts an item starts, both from one table. Lookups
 * by kind go through itemsOf(), which picks between the usual and the warehouse codes, while
 * boostsOf() searches the table the other way round.
 */
#include "tasks/rules/Items.h"

#include <algorithm>

namespace game {
namespace {

struct Offer {
    GainType kind;
    int type;
    std::vector<int> boosts;
    /// Empty where the warehouse offers the same.
    std::vector<int> inWarehouse{};
};

const std::vector<Offer>& offers() {
    // Built once, on first use. Code 1 stands in all five resource rows, so boostsOf() gives five
    // kinds for it.
    static const std::vector<Offer> all{
        {GainType::Shield, GoodsType::Battle, {7, 8, 9}},
        {GainType::Damage, GoodsType::Battle, {1, 2}},
        {GainType::DamageTaken, GoodsType::Battle, {3, 4}},
        {GainType::MarchSpeed, GoodsType::Battle, {5, 6}},
        {GainType::IronOutput, GoodsType::Resource, {2, 3, 1}, {2, 17, 22}},
        {GainType::OilOutput, GoodsType::Resource, {4, 5, 1}, {4, 18, 23}},
        {GainType::CrystalOutput, GoodsType::Resource, {6, 7, 1}, {6, 19, 24}},
        {GainType::VirusOutput, GoodsType::Resource, {8, 9, 1}, {8, 20, 25}},
        {GainType::InfectOutput, GoodsType::Resource, {10, 11, 1}, {10, 21, 26}},
    };
    return all;
}

std::vector<ItemId> itemsOf(GainType kind, bool warehouse) {
    const auto offer = std::ranges::find(offers(), kind, &Offer::kind);
    if (offer == offers().end()) return {};
    std::vector<ItemId> items;
    // For iron the warehouse gets 2, 17 and 22 instead of 2, 3 and 1. A shield has no warehouse
    // list, so it gives 7, 8 and 9 either way.
    for (const int code : warehouse && !offer->inWarehouse.empty() ? offer->inWarehouse : offer->boosts) {
        items.push_back({offer->type, code});
    }
    return items;
}

}  // namespace

std::vector<ItemId> boostItems(GainType kind) {
    return itemsOf(kind, false);
}

std::vector<ItemId> warehouseItems(GainType kind) {
    return itemsOf(kind, true);
}

std::vector<GainType> boostsOf(ItemId item) {
    std::vector<GainType> kinds;
    for (const Offer& offer : offers()) {
        // Warehouse codes are not searched, so resource item 17 starts no boost.
        if (offer.type == item.type && std::ranges::count(offer.boosts, item.code) > 0) kinds.push_back(offer.kind);
    }
    return kinds;
}

}  // namespace game
