#include "world/rules/MapRules.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Vec2;

struct Sector {
    /// It starts where the one before ends.
    float endDegrees;
    Vec2 step;
};

/// By `AttackDirection`. The diagonals are the wider ones.
constexpr std::array<Sector, 8> kSectors{{
    {20, {1, 0}},
    {70, {1, 1}},
    {110, {0, 1}},
    {160, {-1, 1}},
    {200, {-1, 0}},
    {250, {-1, -1}},
    {290, {0, -1}},
    {340, {1, -1}},
}};

/// By terrain, from the swamp to the city.
constexpr std::array<std::array<TerrainEffect, 2>, 6> kTerrainEffects{{
    {{{"L_hj", 20}, {"M_gj", -10}}},
    {{{"L_mz", 20}, {"L_sb", -10}}},
    {{{"L_hj", 20}, {"L_bj", -10}}},
    {{{"L_sb", 20}, {"L_fy", -10}}},
    {{{"L_bj", 20}, {"L_mz", -10}}},
    {{{"M_gj", 10}, {"L_hj", 10}}},
}};

}  // namespace

Vec2 viewCentreTile(const engine::Rect& view) {
    // The tile under the middle of the view: the one that a search or the opening view puts there. A view never
    // reaches so far out that its middle lies in the margin.
    return tileAt(view.center());
}

Vec2 openingViewOrigin(Vec2 tile, engine::Size view) {
    const auto origin = [](float target, float extent) {
        return std::trunc(std::clamp(target - extent / 2, 0.f, kWorldSize - extent));
    };
    return {origin(tileCenter(tile).x, view.width), origin(tileCenter(tile).y, view.height)};
}

Vec2 searchViewOrigin(Vec2 tile, engine::Size view) {
    const auto origin = [](float target, float extent, float edge) {
        return target > edge - extent ? edge - extent : std::max(target - extent / 2, 0.f);
    };
    return {origin(tileCenter(tile).x, view.width, kWorldSize), origin(tileCenter(tile).y, view.height, kMapNodeSize)};
}

AttackDirection getAttackDirection(Vec2 ownBase, Vec2 target) {
    const Vec2 way = ownBase - target;
    float degrees = std::atan2(way.y, way.x) * 180 / 3.1415925f;
    if (degrees < 0) degrees += 360;
    const auto passed = std::ranges::count_if(kSectors, [&](const Sector& one) { return degrees >= one.endDegrees; });
    return static_cast<AttackDirection>(passed % kSectors.size() + 1);
}

Vec2 stepTowards(AttackDirection direction) {
    return kSectors[static_cast<int>(direction) - 1].step;
}

std::array<TerrainEffect, 2> terrainEffects(TerrainType terrain) {
    if (terrain < TerrainType::Swamp || terrain > TerrainType::City) return {};
    return kTerrainEffects[static_cast<int>(terrain) - 1];
}

}  // namespace game
