#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kVipLevelForAllRecipes = 2;

/// The recipe of one prop. Costs and time are those of a single piece.
struct EffectStruct {
    int type = 0;  ///< The goods made.
    int code = 0;  ///< 0 in the recipe that stands for none.
    int needInfect = 0;
    int needHonor = 0;
    int needTime = 0;  ///< Hours.
    int needVipLevel = 0;
    std::string name;  ///< Text key.

    bool isOfferedWithoutVip() const;
    int secondsFor(int pieces) const;
    /// A requirement of 0 sets no limit.
    int affordablePieces(std::int64_t infect, int honorItems) const;
};

/// Reads "config_props_create.plist" from `folder`, the VIP recipes first. No file gives no recipes.
std::vector<EffectStruct> loadRecipes(const std::string& folder);
/// An empty recipe when there is none.
EffectStruct findRecipe(std::span<const EffectStruct> recipes, int type, int code);
/// The text key of a prop's name; empty for an unknown code.
std::string_view propNameKey(int type, int code);

}  // namespace game
