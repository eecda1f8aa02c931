#pragma once

#include <string>

/// How items are numbered and pictured. An item is named by its type and a code within that type.
namespace game {

/// The backpack's four tabs. Unscoped, because a type travels beside its code as a plain number.
struct GoodsType {
    enum : int { Resource = 1, Battle = 2, Chest = 3, Other = 4 };
};

/// What the code of a gene or a gene chip packs.
struct GeneGoodsCode {
    int kind = 0;     ///< 1 to 8
    int quality = 0;  ///< 1 to 3; chips start at 2
    int useFor = 0;   ///< the monster type served, 1 to 4

    bool operator==(const GeneGoodsCode&) const = default;
};

inline constexpr int kFirstGeneCode = 12;
inline constexpr int kFirstGeneChipCode = 108;
inline constexpr int kLastGeneChipCode = 171;

/// A gene or a gene chip: these have no row in the goods table.
constexpr bool isGeneGoods(int type, int code) {
    return type == GoodsType::Battle && code >= kFirstGeneCode && code <= kLastGeneChipCode;
}
constexpr bool isGeneChipGoods(int type, int code) {
    return isGeneGoods(type, code) && code >= kFirstGeneChipCode;
}

/// All zeros for a code that is neither a gene nor a chip.
GeneGoodsCode getGeneFromGoodsCode(int code);
std::string genePicture(const GeneGoodsCode& gene);
/// The award key of an item: "Goods_4_1".
std::string goodsKey(int type, int code);

namespace GeneralMethod {

/// The picture of an item.
std::string getGoodsName(int type, int code);

}  // namespace GeneralMethod

}  // namespace game
