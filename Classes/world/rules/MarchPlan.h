#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Geometry.h"
#include "production/rules/MonsterConfigStuct.h"
#include "world/rules/Army.h"

/// How long a march takes and how much it carries. Client and server must agree, so each keeps the server's precision.
namespace game {

/// The alliance technology that raises the load.
inline constexpr int kLoadTech = 6;

struct MarchSpeed {
    float vipRate = 0;
    bool boosted = false;
    int researchLevel = 0;
};

int marchSeconds(engine::Vec2 from, engine::Vec2 to, const MarchSpeed& speed);
std::int64_t armyLoad(const ArmyForm& army, std::span<const MonsterConfigStuct> monsters, int loadTechLevel);

}  // namespace game
