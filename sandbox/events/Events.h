#pragma once

#include <array>
#include <map>
#include <vector>

#include "events/rules/Activity.h"
#include "sandbox/Prelude.h"

namespace sandbox {

class World;

/// The events that the world has on. All but the speed-up, which would change every time in the game, start out
/// running for a week.
struct EventCalendar {
    explicit EventCalendar(World& world);

    std::map<ActivityId, ActivityState> states;
    /// When they start and end, and when their awards start and stop being paid.
    std::array<std::string, 4> times;

    /// The role's "activity": rows of [id, state, four times].
    Json toJson() const;
};

/// What the speed-up event adds to the pace of all work, as a fraction; 0 unless it runs.
float speedUpBonus(World& world);

/// What one player has done in the events.
struct EventProgress {
    struct Ranking {
        int rank = 0;
        bool received = false;
    };

    Ranking bestKing;
    Ranking pveRank;
    /// For each level of the road that was reached, whether its reward was received.
    std::map<int, bool> levelRoad;
    int rechargedToday = 0;
    int rechargedInTotal = 0;
    /// By `RechargeTier`, from the first.
    std::array<bool, 3> rechargeReceived{};
    std::vector<ActCreateMonsterStr> breeding;
    bool freeDrawUsed = false;
    int wishesMade = 0;
    int wishesAllowed = 3;
    int exploreLevel = 1;
    bool exploreFree = true;
    int vipExplores = 0;
    std::vector<ExplorePrize> explorePrizes;

    /// The chat record's "activity": a member for each event, named by its id.
    Json toJson() const;
};

}  // namespace sandbox
