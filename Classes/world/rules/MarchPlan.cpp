/*
 * Computes a march's duration from distance and speed bonuses, and an army's load from its stacks
 * and technology. The mix of float and double and the places of rounding are part of the result.
 */
#include "world/rules/MarchPlan.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kSecondsPerTile = 20;
constexpr int kSecondsToMuster = 120;
constexpr double kSpeedPerResearchLevel = 0.05;
constexpr double kLoadPerTechLevel = 0.015;

int tilesBetween(float from, float to) {
    constexpr float kFarthest = 10000;
    // The cap keeps the sum of the two squares within an int.
    return static_cast<int>(std::min(std::abs(from - to), kFarthest));
}

}  // namespace

int marchSeconds(engine::Vec2 from, engine::Vec2 to, const MarchSpeed& speed) {
    const int dx = tilesBetween(from.x, to.x);
    const int dy = tilesBetween(from.y, to.y);
    // The distance is cut to whole tiles before the multiplication: 2 by 2 tiles give 2 * 20 + 120
    // = 160 seconds, which a boost alone halves to 80.
    const int plain = static_cast<int>(std::sqrt(dx * dx + dy * dy)) * kSecondsPerTile + kSecondsToMuster;
    const auto withVip = static_cast<float>(plain / static_cast<double>(1.f + std::max(speed.vipRate, 0.f)));
    const double bonus = (speed.boosted ? 1 : 0) + kSpeedPerResearchLevel * std::max(speed.researchLevel, 0);
    return static_cast<int>(std::ceil(withVip / (1.f + static_cast<float>(bonus))));
}

std::int64_t armyLoad(const ArmyForm& army, std::span<const MonsterConfigStuct> monsters, int loadTechLevel) {
    std::int64_t sum = 0;
    for (const MonsterStruct& slot : army) {
        // Widened first, so the product is 64-bit.
        sum += std::int64_t{findMonster(monsters, slot.type, slot.level).load} * slot.count;
    }
    const float factor = 1.f + static_cast<float>(loadTechLevel * kLoadPerTechLevel);
    return static_cast<std::int64_t>(static_cast<float>(sum) * factor);
}

}  // namespace game
