#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/rules/ResourcesData.h"
#include "shell/rules/Countdowns.h"

/// What a base costs, produces, stores and protects. Client and server must agree on these figures to the last digit,
/// so each keeps the server's precision. Bonuses are fractions.
namespace game {

struct ConfigTables;

/// 0 when there is no such building.
int highestLevel(std::span<const BuildingValue> buildings, BuildingType type);

/// `seconds` at `speed` times the normal pace, rounded up. A pace that is not positive counts as the normal one.
int acceleratedSeconds(double seconds, float speed);

/// The cost, time and properties of bringing a building to `level`.
ResourcesData upgradeCost(const ConfigTables& tables, BuildingType type, int level, float researchBonus,
                          float eventBonus);

ResourcesData resourceCapacity(const ConfigTables& tables, std::span<const BuildingValue> buildings,
                               float researchBonus, int vipLevel);
/// How much of each resource is safe from plunder.
std::int64_t warehouseProtection(const ConfigTables& tables, std::span<const BuildingValue> buildings,
                                 float researchBonus, int vipLevel);

/// The timed boost that raises a resource's output, and by how much.
struct OutputBoost {
    GainType gain;
    float rate;
};
/// Empty for virus and infect.
std::optional<OutputBoost> outputBoost(const ConfigTables& tables, ResourceType resource);

struct OutputBonuses {
    float boost = 0;
    float campaign = 0;
    float research = 0;
};
/// The output of an hour. The command centre adds its own to every resource.
int hourlyOutput(const ConfigTables& tables, std::span<const BuildingValue> buildings, ResourceType resource,
                 const OutputBonuses& bonuses);

/// The campaign buff that raises production; those after it raise the monster properties, in order.
inline constexpr int kProductionBuff = 1;
/// The bonus of a campaign buff of that value.
constexpr float campaignBuffRate(int value) {
    return static_cast<float>(value * 0.025);
}

}  // namespace game
