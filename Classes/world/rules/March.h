#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "shell/rules/Countdowns.h"
#include "world/rules/Terrain.h"

namespace game {

/// The kind of a march's target.
enum class MarchType { None, ResourcePoint, PlayerBase, Garrison };

/// An army on the move on the world map.
struct MarchMission {
    /// Also names the march's army and its countdown; -1 for no march.
    int id = -1;
    /// What the army carries; while it stays at a resource point, the total that its haul grows to.
    std::int64_t load = 0;
    /// Seconds left when the server last spoke; the live value is the countdown's.
    int remainTime = 0;
    /// The target tile; (0, 0) for a march to a base that was already under way at login.
    engine::Vec2 position;
    int level = 0;
    MarchState state = MarchState::None;
    MarchType type = MarchType::None;
    /// Seconds of the whole current leg.
    int totalTime = 0;
    /// What the target yields, when it is a resource point.
    WorldResourceType code{};
    std::string name;
};

/// The length of a gathering leg of which `gathered` out of `load` is done and `secondsLeft` remain, so that the bar
/// starts at the gathered share. Just `secondsLeft` when nothing, or everything, is gathered.
int gatheringLegSeconds(int secondsLeft, std::int64_t gathered, std::int64_t load);

/// The share of a leg that is done, 0 to 1; a leg of no length is complete.
float legProgress(int secondsLeft, int totalSeconds);
/// The same share of `load`.
std::int64_t gatheredSoFar(int secondsLeft, int totalSeconds, std::int64_t load);

}  // namespace game
