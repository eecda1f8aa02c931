/*
 * Turns award texts and resource objects into typed values. A list text is split into items at "+"
 * and each item at "=", and the map form is built from the list form. Keys stay plain text there;
 * `AwardKey::parse` takes one apart on request, using the prefix table for its kind and the
 * allowed count of numbers.
 */
#include "shell/rules/AwardKey.h"

#include <array>

#include "shell/rules/Text.h"

namespace game {
namespace {

struct Prefix {
    std::string_view text;
    AwardKey::Kind kind;
    std::size_t fewestNumbers;
    std::size_t mostNumbers;
};

constexpr std::size_t kAnyCount = SIZE_MAX;
// The underscore keeps "Gene_" from matching "GeneChip_", so the order of these rows doesn't
// matter.
constexpr std::array kPrefixes{
    Prefix{"Goods_", AwardKey::Kind::Goods, 2, kAnyCount},
    Prefix{"Monster_", AwardKey::Kind::Monster, 2, kAnyCount},
    Prefix{"Material_", AwardKey::Kind::Material, 0, kAnyCount},
    Prefix{"GeneChip_", AwardKey::Kind::GeneChip, 3, 3},
    Prefix{"Gene_", AwardKey::Kind::Gene, 3, 3},
    Prefix{"Buff_", AwardKey::Kind::Buff, 0, kAnyCount},
};

}  // namespace

AwardKey AwardKey::parse(std::string_view key) {
    for (const Prefix& prefix : kPrefixes) {
        if (!key.starts_with(prefix.text)) continue;
        auto numbers = stringToIntVector(key.substr(prefix.text.size()), "_");
        if (numbers.size() < prefix.fewestNumbers || numbers.size() > prefix.mostNumbers) return {Kind::Malformed};
        // Pads with zeros and drops numbers past the third: "Goods_4_1" becomes 4, 1, 0. The count
        // has to be checked before this.
        numbers.resize(3);
        return {prefix.kind, numbers[0], numbers[1], numbers[2]};
    }
    return {};
}

AwardList awardStringToList(std::string_view text) {
    AwardList awards;
    for (const auto& item : stringToStringVector(text, "+")) {
        const auto parts = stringToStringVector(item, "=");
        if (parts.size() == 2) awards.emplace_back(parts[0], myConvert<int>(parts[1]));
    }
    return awards;
}

AwardMap awardStringToMap(std::string_view text) {
    AwardMap awards;
    for (const auto& [key, amount] : awardStringToList(text)) awards[key] = amount;
    return awards;
}

std::map<ResourceType, int> unReadJsonToResourceMap(const engine::Json& object) {
    std::map<ResourceType, int> amounts;
    for (const ResourceKind& kind : kResourceKinds) {
        // A resource the object lacks gets no entry, which keeps it distinct from an amount of 0.
        if (object.has(kind.amountKey)) amounts[kind.type] = object[kind.amountKey].asInt();
    }
    return amounts;
}

}  // namespace game
