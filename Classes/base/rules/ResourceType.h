#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/rules/BuildingType.h"

namespace game {

enum class ResourceType { Iron = 1, Oil, Crystal, Virus, Infect };

/// What a resource is called in each place that names it.
struct ResourceKind {
    ResourceType type;
    std::string_view nameKey;    ///< Text key.
    std::string_view awardKey;   ///< In award and spend objects.
    std::string_view amountKey;  ///< In the loot of a march.
    std::string_view roleKey;    ///< In the role reply.
    BuildingType producer;
};

inline constexpr std::array<ResourceKind, 5> kResourceKinds{{
    {ResourceType::Iron, "J_tk", "R_Iron", "iron", "RIron", BuildingType::IronFactory},
    {ResourceType::Oil, "J_sy", "R_Oil", "oil", "ROil", BuildingType::OilFactory},
    {ResourceType::Crystal, "J_sj", "R_Crystal", "crystal", "RCrystal", BuildingType::CrystalFactory},
    {ResourceType::Virus, "J_bd", "R_Virus", "virus", "RVirus", BuildingType::VirusFactory},
    {ResourceType::Infect, "J_gry", "R_Infect", "infect", "RInfect", BuildingType::SourceOfInfection},
}};

inline constexpr std::array<ResourceType, 5> kResourceTypes{
    ResourceType::Iron, ResourceType::Oil, ResourceType::Crystal, ResourceType::Virus, ResourceType::Infect};

/// Empty unless the code names a resource.
constexpr std::optional<ResourceType> toResourceType(int code) {
    if (code < 1 || code > static_cast<int>(kResourceKinds.size())) return std::nullopt;
    return static_cast<ResourceType>(code);
}

/// Empty unless the key, such as "R_Iron", names a resource.
constexpr std::optional<ResourceType> resourceOfAwardKey(std::string_view key) {
    for (const ResourceKind& kind : kResourceKinds) {
        if (kind.awardKey == key) return kind.type;
    }
    return std::nullopt;
}

/// Every key is empty for a value that names no resource.
constexpr ResourceKind resourceKind(ResourceType type) {
    for (const ResourceKind& kind : kResourceKinds) {
        if (kind.type == type) return kind;
    }
    return {type, "", "", "", "", BuildingType::None};
}

}  // namespace game
