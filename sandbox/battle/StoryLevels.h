#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/World.h"
#include "world/rules/Army.h"

// What the story campaign holds. Levels grow by formula from the leaders that the level map shows.
namespace sandbox {

struct StoryLevel {
    ArmyForm army;
    /// The commander level that the enemy is said to have.
    int armyLevel = 0;
    int exp = 0;
    int prestige = 0;
    /// Award keys.
    std::vector<std::string> drops;
};

struct StarBox {
    int star = 0;
    /// An award key, or "Pve_Buff_" with the buff and its level.
    std::string key;
    int count = 0;

    Json toJson() const { return Json::array({star, key, count}); }
};

/// Empty for a level that the campaign lacks.
std::optional<StoryLevel> storyLevel(World& world, int chapter, int level);
/// A box holds the buff whose table row names its chapter and stars, and otherwise items.
StarBox starBox(World& world, int chapter, int star);

}  // namespace sandbox
