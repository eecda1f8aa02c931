#pragma once

#include "sandbox/Registry.h"
#include "world/rules/Army.h"

namespace sandbox {

/// The "backCode" of a request whose army the player cannot field.
inline constexpr int kBadArmy = 2;

/// The army that defends a player's base. It only designates monsters, and may name more than are at home.
struct BaseDefence {
    ArmyForm army;
};

void installBaseDefence(Registry& registry);

}  // namespace sandbox
