#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sandbox/world/MarchReports.h"
#include "world/rules/March.h"

namespace sandbox {

/// What boosts and alliance technologies do for a player's armies on the map.
struct MarchBonuses {
    bool speedBoosted = false;
    int loadTechLevel = 0;
};

/// A feature that gives such a bonus listens for this fact and fills in its share.
struct MarchBonusesWanted {
    MarchBonuses& bonuses;
};

/// A recall named none of the player's marches. Whoever keeps allies' garrisons sends that one home, and says so.
struct GarrisonDismissed {
    int id;
    bool& found;
};

/// An army away from home.
struct March {
    int id = 0;
    MarchType type = MarchType::None;
    MarchState state = MarchState::Marching;
    /// As it was when the army set out.
    Site target;
    ArmyForm army{};
    bool backDirectly = false;
    /// What it has taken, not counting what it is gathering now.
    ResourcesData cargo{};
    /// The figure that the client is shown: what it can carry and, on the way home, what it does.
    std::int64_t load = 0;
    int legSeconds = 0;
    Timer leg{};
};

/// A player's marches, from their departure to their return: `player.state<Marches>()`. Ids count up from 1. Requests
/// return their whole reply; every later step is pushed.
class Marches {
public:
    explicit Marches(Player& player) : player_(player) {}

    const std::map<int, March>& all() const { return marches_; }
    /// The army that holds a resource point, or null.
    const March* gatheringAt(Vec2 tile) const;

    Json attack(const Json& body);
    /// Sends a garrison to the base on the request's tile; the caller has made sure that it is an ally's.
    Json sendGarrison(const Json& body);
    Json recall(int id);
    /// Ends the leg for gems, if the march is in that state.
    Json hurry(int id, MarchState state);

    /// Books an attack on a gathering army. Returns what it had gathered if it was beaten, and so is no more.
    ResourcesData sufferAttack(int id, const Casualties& casualties, bool beaten);

private:
    Json depart(MarchType type, const Site& target, const Json& body);
    void startLeg(March& march, MarchState state, int seconds, void (Marches::*onEnd)(March&));
    void arrive(March& march);
    void assault(March& march, const Site& site);
    void startGathering(March& march);
    void occupy(March& march);
    void finishGathering(March& march);
    /// Returns the march's id and the time that it needs.
    Json turnHome(March& march);
    void comeHome(March& march);

    int secondsTo(Vec2 tile) const;
    std::int64_t capacityOf(const ArmyForm& army) const;

    Player& player_;
    std::map<int, March> marches_;
    int lastId_ = 0;
};

/// As much of a stock as `capacity` holds, each resource in proportion.
ResourcesData carriedOff(const ResourcesData& stock, std::int64_t capacity);

void installMarches(Registry& registry);

}  // namespace sandbox
