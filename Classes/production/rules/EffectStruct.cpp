/*
 * Loads the prop recipes, finds one among them, and works out how long an order takes and how many
 * pieces the stock allows. The loaded list is sorted once, for display, and searches rely on that
 * sort keeping duplicates in file order.
 */
#include "production/rules/EffectStruct.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "base/rules/Saturate.h"
#include "engine/storage/Files.h"
#include "shell/rules/Goods.h"

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
/// The two battle items that can be made. Of every other prop, the small size has the even code.
constexpr int kCommonBattleProp = 5;
constexpr int kVipBattleProp = 6;

// Not the exact opposite of `isOfferedWithoutVip`: for a battle item with a code other than 5 or
// 6, both are false.
bool isVipRecipe(const EffectStruct& recipe) {
    return recipe.type == GoodsType::Battle ? recipe.code == kVipBattleProp : recipe.code % 2 != 0;
}

/// The table lists the highest first.
std::tuple<bool, std::int64_t> rank(const EffectStruct& recipe) {
    const bool vip = isVipRecipe(recipe);
    // True sorts above false, so VIP recipes lead whatever the product is. The added 1 lifts an
    // even code to its odd neighbour: for type 1, codes 2 and 3 both give 3, and only the VIP flag
    // separates them.
    return {vip, recipe.type * (std::int64_t{recipe.code} + (vip ? 0 : 1))};
}

}  // namespace

bool EffectStruct::isOfferedWithoutVip() const {
    return type == GoodsType::Battle ? code == kCommonBattleProp : code % 2 == 0;
}

int EffectStruct::secondsFor(int pieces) const {
    // 3 pieces of 2 hours take 2 * 3600 * 3 = 21600 seconds. Both steps saturate, so a huge order
    // cannot wrap to a negative time.
    return saturatingMultiply(saturatingMultiply(needTime, kSecondsPerHour), pieces);
}

int EffectStruct::affordablePieces(std::int64_t infect, int honorItems) const {
    // The scarcer stock decides: 1000 infect at 300 each pays for 3, 5 honour items at 2 each for
    // 2, so the result is 2. With no requirements it stays at the largest int, and a negative
    // stock gives 0.
    std::int64_t pieces = std::numeric_limits<int>::max();
    if (needInfect > 0) pieces = std::min(pieces, infect / needInfect);
    if (needHonor > 0) pieces = std::min<std::int64_t>(pieces, honorItems / needHonor);
    return static_cast<int>(std::max<std::int64_t>(pieces, 0));
}

std::vector<EffectStruct> loadRecipes(const std::string& folder) {
    const engine::Json file = engine::files::readPlist(folder + "config_props_create.plist");
    std::vector<EffectStruct> recipes;
    for (const engine::Json& row : file["Data"].items()) {
        const int type = row["Type"].asInt();
        const int code = row["Code"].asInt();
        recipes.push_back({type, code, row["NeedInfect"].asInt(), row["NeedHonor"].asInt(), row["NeedTime"].asInt(),
                           row["NeedVipLevel"].asInt(), std::string(propNameKey(type, code))});
    }
    std::ranges::stable_sort(recipes, std::greater(), rank);
    return recipes;
}

EffectStruct findRecipe(std::span<const EffectStruct> recipes, int type, int code) {
    // Searched from the back, so of two rows with the same type and code the later one in the file
    // wins; they rank equal, and the stable sort leaves them in order.
    const auto found = std::find_if(recipes.rbegin(), recipes.rend(), [&](const EffectStruct& recipe) {
        return recipe.type == type && recipe.code == code;
    });
    return found == recipes.rend() ? EffectStruct{} : *found;
}

std::string_view propNameKey(int type, int code) {
    // Only codes 5 and 6 depend on the type; the other codes give the same key for every type.
    const bool resourceProp = type == GoodsType::Resource;
    switch (code) {
        case 2: return "L_xxtkkc";
        case 3: return "L_zxtkkc";
        case 4: return "L_xxsykc";
        case 5: return resourceProp ? "L_zxsykc" : "Goods_2_5_name";
        case 6: return resourceProp ? "L_xxqkkc" : "Goods_2_6_name";
        case 7: return "L_zxqkkc";
        case 8: return "Goods_1_8_name";
        case 9: return "L_zxtaikkc";
        case 10: return "L_xxsjkc";
        case 11: return "L_zxsjkc";
        default: return {};
    }
}

}  // namespace game
