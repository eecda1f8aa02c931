#pragma once

#include <vector>

#include "base/rules/BuildingType.h"
#include "base/rules/ResourcesData.h"
#include "sandbox/Player.h"

namespace sandbox {

struct Building {
    BuildingType type = BuildingType::None;
    int level = 0;  ///< 0 while it is first being built.
    int coordinate = 0;
    Timer upgrade{};
    /// What the running upgrade has cost.
    ResourcesData paid{};

    BuildingValue value() const;
};

/// A player's buildings: `player.state<Base>()`.
struct Base {
    std::vector<Building> buildings;
    /// Seats bought for the building queue.
    int boughtSeats = 0;

    /// Null when nothing of that kind stands there. Good until the list changes, so a timer looks it up afresh.
    Building* find(BuildingType type, int coordinate);
    /// The highest of a kind; 0 when there is none.
    int levelOf(BuildingType type) const;
    /// As the rules take them.
    std::vector<BuildingValue> values() const;
};

void installBuildings(Registry& registry);

}  // namespace sandbox
