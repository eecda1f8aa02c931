#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "events/rules/Activity.h"
#include "sandbox/Prelude.h"

namespace sandbox {

class Player;
class Registry;
class World;

/// The events that the world has on. All but the speed-up, which would change every time in the game, start out
/// running for a week.
struct EventCalendar {
    explicit EventCalendar(World& world);

    std::map<ActivityId, ActivityState> states;
    /// When they start and end, and when their awards start and stop being paid.
    std::array<std::string, 4> times;

    ActivityState stateOf(ActivityId id) const;
    /// The role's "activity": rows of [id, state, four times].
    Json toJson() const;
};

/// The fact that the player has paid money for gems.
struct Recharged {
    int gems;
};

/// The "backCode" of a reward that is not due, or was received.
inline constexpr int kNotDue = 1;

bool isRunning(Player& player, ActivityId id);

/// What the speed-up event adds to the pace of all work, as a fraction; 0 unless it runs.
float speedUpBonus(World& world);

/// What one player has done in the events.
struct EventProgress {
    struct Ranking {
        /// 0 until the ranking has closed.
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
    std::vector<RecordStruct> breedingRecords;
    bool freeDrawUsed = false;
    int wishesMade = 0;
    int wishesAllowed = 5;
    /// The gems offered and won.
    std::vector<std::pair<int, int>> wishes;
    int exploreLevel = 1;
    bool exploreFree = true;
    int vipExplores = 0;
    std::vector<ExplorePrize> explorePrizes;
    /// A day has begun since the client last fetched this progress.
    bool renewalDue = false;

    /// The chat record's "activity": a member for each event, named by its id.
    Json toJson() const;
};

/// Fixes the player's rank, for an event that has one, and tells the client.
void closeRanking(Player& player, ActivityId id);

void installRankings(Registry& registry);
/// The level road, breeding and recharges: rewards for reaching a number.
void installGoals(Registry& registry);
/// The lucky draw, the gem wish and exploring.
void installGamesOfChance(Registry& registry);
void installGrowthPlan(Registry& registry);
/// The daily sign-in, the first seven days and the reinforcements.
void installSignIn(Registry& registry);

}  // namespace sandbox
