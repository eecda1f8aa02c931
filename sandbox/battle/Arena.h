#pragma once

#include <string>
#include <vector>

#include "sandbox/Player.h"

// The arena and the leaderboards.
namespace sandbox {

/// Someone scripted, as the ladder and the boards list them.
struct Rival {
    int id;
    std::string name;
    int level;
    int power;
};

/// The neighbours and enough settlers to fill a leaderboard, strongest first.
const std::vector<Rival>& rivals(World& world);

void installArena(Registry& registry);
void installLeaderboards(Registry& registry);

}  // namespace sandbox
