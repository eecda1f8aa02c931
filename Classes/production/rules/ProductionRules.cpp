#include "production/rules/ProductionRules.h"

#include <cmath>

#include "base/rules/Economy.h"
#include "base/rules/Saturate.h"

namespace game {
namespace {

constexpr double kSpeedPerBuildingLevel = 0.05;
constexpr double kWoundedShare = 0.8;

/// The time of one unit, rounded up, so that an order of n always takes n times as long.
int unitTime(int needTime, const BuildingValue& workshop, float vipRate, float eventRate = 0) {
    const float vipSpeed = vipRate + 1.0f;
    const auto withVip = static_cast<float>(vipSpeed > 0 ? needTime / static_cast<double>(vipSpeed) : needTime);
    return acceleratedSeconds(withVip, static_cast<float>(workshop.level * kSpeedPerBuildingLevel) + eventRate + 1.0f);
}

}  // namespace

int creationTime(int needTime, int count, std::span<const BuildingValue> buildings, int factoryPosition, float vipRate,
                 float eventRate) {
    int seconds = needTime;
    for (const BuildingValue& building : buildings) {
        if (building.buildingType == BuildingType::BiologicalFactory && building.coordinate == factoryPosition) {
            seconds = unitTime(needTime, building, vipRate, eventRate);
        }
    }
    return saturatingMultiply(seconds, count);
}

int reformTime(int needTime, int count, std::span<const BuildingValue> buildings, float vipRate) {
    int seconds = needTime;
    for (const BuildingValue& building : buildings) {
        if (building.buildingType == BuildingType::BioengineeredPlant) seconds = unitTime(needTime, building, vipRate);
    }
    return saturatingMultiply(seconds, count);
}

int researchTime(int needTime, std::span<const BuildingValue> buildings, float vipRate) {
    for (const BuildingValue& building : buildings) {
        if (building.buildingType == BuildingType::Laboratory) return unitTime(needTime, building, vipRate);
    }
    return needTime;
}

int woundedOf(int lost, float bonus) {
    return truncateTo<int>(std::ceil(static_cast<float>(lost) * static_cast<float>(bonus + kWoundedShare)));
}

int cureGold(const MonsterConfigStuct& monster, int wounded) {
    return truncateTo<int>(std::ceil(static_cast<float>(wounded) * monster.repairGold));
}

std::int64_t cureInfect(const MonsterConfigStuct& monster, int wounded) {
    return std::int64_t{wounded} * monster.repairInfect;
}

}  // namespace game
