/*
 * Computes costs, build times, capacities, protection and hourly output from the configuration
 * tables and the list of a base's buildings. Nothing is kept between calls: a function picks the
 * buildings that count, sums their table rows, applies the bonuses to the sum and cuts the result
 * to an integer. The mix of float, double and integer steps is part of the result, so reordering
 * or widening a step can change the last digits.
 */
#include "base/rules/Economy.h"

#include <algorithm>
#include <cmath>

#include "base/rules/Saturate.h"
#include "shell/rules/ConfigTables.h"
#include "shell/rules/Goods.h"

namespace game {
namespace {

BuildUpgradeStruct commandCenterRow(const ConfigTables& tables, std::span<const BuildingValue> buildings) {
    return tables.getFixedBuildData(BuildingType::CommandCenter, highestLevel(buildings, BuildingType::CommandCenter));
}

/// One that is being built for the first time yields and stores nothing, and has no row in the table.
bool stands(const BuildingValue& building, BuildingType type) {
    return building.buildingType == type && building.level > 0;
}

// The two bonuses add up instead of compounding: 1000 with 0.25 and 0.25 gives 1500. The amount
// passes through float, which holds whole numbers exactly only up to 16,777,216, so larger amounts
// may be rounded before the cut.
std::int64_t withBonuses(std::int64_t amount, float researchBonus, float vipBonus) {
    return truncateTo<std::int64_t>(static_cast<float>(amount) * (researchBonus + vipBonus + 1.0f));
}

}  // namespace

// The result for a missing building is 0, so commandCenterRow() then asks the tables for level 0.
int highestLevel(std::span<const BuildingValue> buildings, BuildingType type) {
    int level = 0;
    for (const BuildingValue& building : buildings) {
        if (building.buildingType == type) level = std::max(level, building.level);
    }
    return level;
}

// The quotient is narrowed to float before it is rounded up, so a tiny excess such as
// 60.0000000001 stays 60 and does not become 61. For a plain case, 100 seconds at speed 1.5 are
// 66.67 and give 67.
int acceleratedSeconds(double seconds, float speed) {
    return truncateTo<int>(std::ceil(static_cast<float>(speed > 0 ? seconds / speed : seconds)));
}

ResourcesData upgradeCost(const ConfigTables& tables, BuildingType type, int level, float researchBonus,
                          float eventBonus) {
    const BuildUpgradeStruct row = tables.getFixedBuildData(type, level);
    ResourcesData cost(row.needIron, row.needOil, row.needCrystal);
    // Bonuses raise the speed and are not taken off the time: 0.25 and 0.25 make 1.5, which turns
    // 90 seconds into 60, not 45.
    cost.setUpdateNextTime(acceleratedSeconds(row.needTime, researchBonus + eventBonus + 1.0f));
    cost.setPropertyA(row.propertyA);
    cost.setPropertyB(row.propertyB);
    return cost;
}

ResourcesData resourceCapacity(const ConfigTables& tables, std::span<const BuildingValue> buildings,
                               float researchBonus, int vipLevel) {
    const auto base = truncateTo<std::int64_t>(commandCenterRow(tables, buildings).propertyB);
    const float vipBonus = tables.getFixedLevelVipData(vipLevel).proResourceMax;

    ResourcesData capacity;
    for (const ResourceKind& kind : kResourceKinds) {
        std::int64_t amount = base;
        for (const BuildingValue& building : buildings) {
            // A producer adds storage to its own resource, whereas a warehouse adds to all five.
            // The producer's sum is made in float and the warehouse's in 64-bit integers, so for
            // large amounts the order of the buildings can affect the rounding.
            if (stands(building, kind.producer)) {
                const float storage = tables.getFixedBuildData(kind.producer, building.level).propertyB;
                amount = truncateTo<std::int64_t>(static_cast<float>(amount) + storage);
            } else if (stands(building, BuildingType::Warehouse)) {
                const float storage = tables.getFixedBuildData(BuildingType::Warehouse, building.level).propertyA;
                amount = saturatingAdd(amount, truncateTo<std::int64_t>(storage));
            }
        }
        capacity.set(kind.type, withBonuses(amount, researchBonus, vipBonus));
    }
    return capacity;
}

std::int64_t warehouseProtection(const ConfigTables& tables, std::span<const BuildingValue> buildings,
                                 float researchBonus, int vipLevel) {
    std::int64_t sum = 0;
    for (const BuildingValue& building : buildings) {
        // A warehouse still at level 0 is skipped here, although the row read below would exist
        // for level 1.
        if (!stands(building, BuildingType::Warehouse)) continue;
        // A warehouse protects what its next level would store.
        const BuildUpgradeStruct next =
            tables.getFixedBuildData(BuildingType::Warehouse, saturatingAdd(building.level, 1));
        sum = truncateTo<std::int64_t>(static_cast<double>(sum) + next.propertyA);
    }
    return withBonuses(sum, researchBonus, tables.getFixedLevelVipData(vipLevel).proResourcePro);
}

std::optional<OutputBoost> outputBoost(const ConfigTables& tables, ResourceType resource) {
    const auto boostOf = [&](GainType gain, int goodsCode) {
        return OutputBoost{gain, static_cast<float>(tables.getFixedGoodData(GoodsType::Resource, goodsCode).propertyA)};
    };
    switch (resource) {
        case ResourceType::Iron: return boostOf(GainType::IronOutput, 2);
        case ResourceType::Oil: return boostOf(GainType::OilOutput, 4);
        case ResourceType::Crystal: return boostOf(GainType::CrystalOutput, 6);
        default: return std::nullopt;
    }
}

int hourlyOutput(const ConfigTables& tables, std::span<const BuildingValue> buildings, ResourceType resource,
                 const OutputBonuses& bonuses) {
    const BuildingType producer = resourceKind(resource).producer;
    double base = 0;
    for (const BuildingValue& building : buildings) {
        if (stands(building, producer)) base += tables.getFixedBuildData(producer, building.level).propertyA;
    }
    // The centre's share is added once, after the producers, and so gets the bonuses too. With a
    // base of 200, a boost of 0.5 and research of 0.25, the output is 200 * 1.75 = 350.
    base += commandCenterRow(tables, buildings).propertyA;
    return truncateTo<int>(base * (1.0f + bonuses.boost + bonuses.campaign + bonuses.research));
}

}  // namespace game
