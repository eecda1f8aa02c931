#pragma once

#include <map>

#include "production/rules/Research.h"
#include "sandbox/Player.h"

namespace sandbox {

/// What a player has researched: `player.state<Research>()`.
struct Research {
    std::map<ResearchType, int> levels;

    int levelOf(ResearchType type) const;
};

/// The bonus of the completed levels, as a fraction.
float researchBonus(Player& player, ResearchType type);

void installResearch(Registry& registry);

}  // namespace sandbox
