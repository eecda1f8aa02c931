#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/rules/ResourceType.h"
#include "engine/core/Json.h"

/// Award keys name whatever can be given or spent: a word ("R_Iron", "Gold") or a prefix with numbers ("Goods_4_1").
namespace game {

using AwardList = std::vector<std::pair<std::string, int>>;
using AwardMap = std::map<std::string, int>;

/// A key taken apart at its underscores.
struct AwardKey {
    enum class Kind {
        Word,      ///< no known prefix
        Goods,     ///< type, code
        Monster,   ///< type, level
        Material,  ///< id
        Gene,      ///< kind, quality, useFor
        GeneChip,  ///< kind, quality, useFor
        Buff,      ///< gain type
        Malformed  ///< a known prefix with the wrong count of numbers
    };

    /// A part that is no number reads as 0.
    static AwardKey parse(std::string_view key);

    Kind kind = Kind::Word;
    int first = 0;
    int second = 0;
    int third = 0;
};

/// The items of "R_Iron=500+Goods_4_1=2", in order. An item that is not one key and one amount is skipped.
AwardList awardStringToList(std::string_view text);
/// The same by key; of two items with one key the later wins.
AwardMap awardStringToMap(std::string_view text);

/// The amounts of an object with the members "iron", "oil", "crystal", "virus" and "infect"; others are ignored.
std::map<ResourceType, int> unReadJsonToResourceMap(const engine::Json& object);

}  // namespace game
