#pragma once

#include "sandbox/alliance/Alliance.h"

namespace sandbox {

/// What the sandbox makes of the technologies, by their numbers.
enum class Tech {
    Iron = 2,
    Oil,
    Crystal,
    Virus,
    Load,
    Infect,
    Attack,
    Health,
    Shares,
    Spoils,
    Hit,
    Dodge,
    Crit,
    Armor,
    Output,
};

/// What a technology's levels add, as a fraction.
float techBonus(const Alliance& alliance, Tech tech);

/// Adds experience to a technology, and logs a new level. The announcement follows the reply.
void addTechExp(Alliance& alliance, int type, int exp);

}  // namespace sandbox
