#pragma once

#include <vector>

#include "shell/Prelude.h"
#include "world/rules/March.h"

namespace game {

/// The player's marches: every army that has left the base, until it is back home or lost.
///
/// The running seconds live in `TimeController`, which this model keeps in step. An id that names no march changes
/// nothing.
class MissionData {
public:
    /// The value of a refresh mark that asks for nothing.
    static constexpr int kNoMarch = -1;

    static MissionData& getInstance();
    static void destroyInstance();

    /// In the order in which they set out.
    const std::vector<MarchMission>& missions() const { return missions_; }
    /// A march with the id -1 when there is none.
    MarchMission getMission(int id) const;
    /// Whether an own army occupies the tile. Garrisons do not count.
    bool haveMission(Vec2 tile) const;
    /// The number of garrisons at, or on their way to or from, allies' bases.
    int getDefendMissionNumber() const;

    void clearMissionData() { missions_.clear(); }
    /// Adds one march of the login data, with its countdown.
    void initMission(const Json& element);
    /// Adds the march that the server has just accepted. The caller starts its countdown.
    void initMarchMission(const Json& reply, Vec2 tile);
    /// Applies the outcome of the fight at the target.
    void updateMissionData(const Json& result);
    /// The march was recalled. The caller has updated its countdown.
    void setRetreatMission(int id, int seconds);
    /// The march turns home without a fight.
    void missionBackDirectly(const Json& body);
    /// The march has arrived as a garrison.
    void setDefendMission(int id);
    void eraseMission(int id);

    /// The last march whose state a push changed: the march list rebuilds its rows, then resets the mark.
    int getMarchEndID() const { return marchEndId_; }
    void setMarchEndID(int id) { marchEndId_ = id; }
    /// The same, for the last march recalled.
    int getSeizeEndID() const { return seizeEndId_; }
    void setSeizeEndID(int id) { seizeEndId_ = id; }

private:
    MarchMission* find(int id);
    void add(MarchMission mission);
    void applyVictory(MarchMission& mission, const Json& result);

    std::vector<MarchMission> missions_;
    int marchEndId_ = kNoMarch;
    int seizeEndId_ = 0;
};

}  // namespace game
