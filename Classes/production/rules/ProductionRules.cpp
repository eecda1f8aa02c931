/*
 * Works out how long breeding, reform and research take and what cures cost. The time functions
 * find the building that does the work, shorten the time of one unit by its level and the other
 * bonuses, and only then multiply by the count. Without that building the plain time is used.
 */
#include "production/rules/ProductionRules.h"

#include <algorithm>
#include <cmath>

#include "base/rules/Economy.h"
#include "base/rules/Saturate.h"

namespace game {
namespace {

constexpr double kSpeedPerBuildingLevel = 0.05;
constexpr double kWoundedShare = 0.8;

/// The time of one unit, rounded up, so that an order of n always takes n times as long.
int unitTime(int needTime, const BuildingValue& workshop, float vipRate, float eventRate = 0) {
    // The VIP bonus divides first; the building and event bonuses are added together and applied
    // second. For 1000 seconds, a VIP rate of 0.25 and a level 5 building, 800 seconds and a speed
    // of 1.25 are passed on. A VIP rate of -1 or less leaves the time undivided.
    const float vipSpeed = vipRate + 1.0f;
    const auto withVip = static_cast<float>(vipSpeed > 0 ? needTime / static_cast<double>(vipSpeed) : needTime);
    return acceleratedSeconds(withVip, static_cast<float>(workshop.level * kSpeedPerBuildingLevel) + eventRate + 1.0f);
}

// Searched from the back, so the last factory listed at a position counts. The pointer leads into
// the caller's list.
const BuildingValue* findFactory(std::span<const BuildingValue> buildings, int position) {
    const auto last = std::find_if(buildings.rbegin(), buildings.rend(), [position](const BuildingValue& building) {
        return building.buildingType == BuildingType::BiologicalFactory && building.coordinate == position;
    });
    return last == buildings.rend() ? nullptr : &*last;
}

}  // namespace

int breedingLevel(std::span<const BuildingValue> buildings, int factoryPosition) {
    const BuildingValue* factory = findFactory(buildings, factoryPosition);
    return factory ? factory->level : 0;
}

int creationTime(int needTime, int count, std::span<const BuildingValue> buildings, int factoryPosition, float vipRate,
                 float eventRate) {
    const BuildingValue* factory = findFactory(buildings, factoryPosition);
    return saturatingMultiply(factory ? unitTime(needTime, *factory, vipRate, eventRate) : needTime, count);
}

int reformTime(int needTime, int count, std::span<const BuildingValue> buildings, float vipRate) {
    int seconds = needTime;
    for (const BuildingValue& building : buildings) {
        // No break: the last plant in the list decides, whereas research takes the first
        // laboratory.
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
    // The share is summed in double and then narrowed to float. Keep these steps, since a tiny
    // difference near a whole number changes what `ceil` gives. 10 lost with a bonus of 0.05 make
    // 8.5, so 9 wounded.
    return truncateTo<int>(std::ceil(static_cast<float>(lost) * static_cast<float>(bonus + kWoundedShare)));
}

int cureGold(const MonsterConfigStuct& monster, int wounded) {
    // Rounded up once for the stack: 3 wounded at 1.5 gold cost 5, not 6.
    return truncateTo<int>(std::ceil(static_cast<float>(wounded) * monster.repairGold));
}

std::int64_t cureInfect(const MonsterConfigStuct& monster, int wounded) {
    return std::int64_t{wounded} * monster.repairInfect;
}

}  // namespace game
