#pragma once

#include "base/rules/Economy.h"
#include "sandbox/Player.h"

namespace sandbox {

/// A minute's output of one resource is being worked out: the features that keep boosts and campaign buffs fill in
/// theirs.
struct OutputBonusesWanted {
    ResourceType resource;
    OutputBonuses& bonuses;
};

/// The output of an hour, with every bonus.
int outputOf(Player& player, std::span<const BuildingValue> buildings, ResourceType resource);

/// The base produces every minute, whether or not its player is there, until its stores are full.
void installOutput(Registry& registry);

}  // namespace sandbox
