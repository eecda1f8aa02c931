#pragma once

#include <compare>
#include <string>
#include <vector>

#include "shell/rules/Countdowns.h"
#include "shell/rules/Goods.h"

/// Which items do what.
namespace game {

struct ItemId {
    int type = 0;
    int code = 0;

    std::string key() const { return goodsKey(type, code); }
    auto operator<=>(const ItemId&) const = default;
};

inline constexpr ItemId kRandomMove{GoodsType::Other, 1};
inline constexpr ItemId kLuckyKey{GoodsType::Other, 5};

constexpr bool isShield(ItemId item) {
    return item.type == GoodsType::Battle && item.code >= 7 && item.code <= 9;
}
/// Using it gives one gene, and no award.
constexpr bool holdsGene(ItemId item) {
    return (item.type == GoodsType::Chest && item.code >= 6 && item.code <= 8) ||
           (item.type == GoodsType::Battle && item.code >= kFirstGeneCode && item.code <= kFirstGeneChipCode);
}
constexpr bool holdsMonsters(ItemId item) {
    return item.type == GoodsType::Chest && (item.code == 11 || item.code == 12);
}

inline constexpr int kGainTypeCount = 9;

/// The items that start a boost, the shortest first; none for an unknown kind.
std::vector<ItemId> boostItems(GainType kind);
/// What the warehouse offers instead: for a resource, its short boost and its two larger packs.
std::vector<ItemId> warehouseItems(GainType kind);
/// The boosts that an item starts.
std::vector<GainType> boostsOf(ItemId item);

}  // namespace game
