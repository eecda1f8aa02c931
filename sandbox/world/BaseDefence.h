#pragma once

#include "sandbox/Prelude.h"
#include "world/rules/Army.h"

namespace sandbox {

/// The army that defends a player's base. It only designates monsters, and may name more than are at home.
struct BaseDefence {
    ArmyForm army;
};

}  // namespace sandbox
