/*
 * Keeps the list of the player's marches and moves each through its legs: marching, staying,
 * returning. Marches enter from login data or from the reply to a departure; battle results,
 * retreats and recalls then change them in place or erase them. Several of these steps also pass
 * the new time to TimeController, and battle results go on to HeroTroopsData, which holds the army
 * under the same id.
 */
#include "world/MissionData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "net/MsgDispatch.h"
#include "shell/TimeController.h"
#include "world/HeroTroopsData.h"
#include "world/Screens.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

// A negative time counts as 0, so -3 becomes 0.
int readSeconds(const Json& value) {
    return std::max(value.asInt(), 0);
}

void aimAtResourcePoint(MarchMission& mission, const Json& code) {
    mission.type = MarchType::ResourcePoint;
    mission.code = static_cast<WorldResourceType>(code.asInt());
    // The name is derived from the code, which must be set first.
    mission.name = WorldMapData::getBuildingName(mission.code);
}

// Both times start equal, as the leg has only just begun.
void startLeg(MarchMission& mission, MarchState state, int seconds) {
    mission.state = state;
    mission.remainTime = mission.totalTime = seconds;
}

}  // namespace

MissionData& MissionData::getInstance() {
    static MissionData instance;
    return instance;
}

void MissionData::destroyInstance() {
    // Empties the one instance instead of destroying it, so references to it stay valid.
    getInstance() = {};
}

MarchMission MissionData::getMission(int id) const {
    const auto mission = std::ranges::find(missions_, id, &MarchMission::id);
    // An unknown id gives a default march, not an error.
    return mission == missions_.end() ? MarchMission() : *mission;
}

bool MissionData::haveMission(Vec2 tile) const {
    return std::ranges::any_of(missions_, [tile](const MarchMission& mission) {
        // Marches on their way do not count, nor do garrisons, even when they stay on that tile.
        return mission.position == tile && mission.state == MarchState::Staying && mission.type != MarchType::Garrison;
    });
}

// Counts garrisons in any state, including those still marching.
int MissionData::getDefendMissionNumber() const {
    return static_cast<int>(std::ranges::count(missions_, MarchType::Garrison, &MarchMission::type));
}

void MissionData::initMission(const Json& element) {
    MarchMission mission{
        .id = element["id"].asInt(),
        .load = element["load"].asInt64(),
        .remainTime = readSeconds(element["remainTime"]),
        .level = element["level"].asInt(),
        .state = static_cast<MarchState>(element["state"].asInt()),
        .type = static_cast<MarchType>(element["type"].asInt()),
        .totalTime = readSeconds(element["totalTime"]),
    };
    if (mission.type == MarchType::ResourcePoint) {
        aimAtResourcePoint(mission, element["code"]);
        mission.position = {element["x"].asInt(), element["y"].asInt()};
    } else {
        mission.name = element["name"].asString();
    }
    add(mission);
    TimeController::getInstence().marchTimePushback({mission.id, mission.remainTime, mission.state});
}

// The tile comes from the caller, not from the reply. A reply with a name is aimed at a base, and
// is of type PlayerBase unless it says otherwise; one without a name is aimed at a resource point.
void MissionData::initMarchMission(const Json& reply, Vec2 tile) {
    MarchMission mission{
        .id = reply["id"].asInt(),
        .load = reply["load"].asInt64(),
        .position = tile,
        .level = reply["level"].asInt(),
    };
    startLeg(mission, MarchState::Marching, readSeconds(reply["needTime"]));
    if (reply.has("name")) {
        mission.name = reply["name"].asString();
        mission.type = reply.has("type") ? static_cast<MarchType>(reply["type"].asInt()) : MarchType::PlayerBase;
    } else {
        aimAtResourcePoint(mission, reply["code"]);
    }
    add(std::move(mission));
    post(DispatchMsgType::MarchesChanged);
}

void MissionData::updateMissionData(const Json& result) {
    const int id = result["id"].asInt();
    MarchMission* mission = find(id);
    if (!mission) return;

    if (result["win"].asInt() == 1) {
        applyVictory(*mission, result);
    } else {
        // The timer and the march go here, but the army stays with HeroTroopsData. After
        // eraseMission the `mission` pointer is no longer valid, so the rest works with the id.
        TimeController::getInstence().eraseMissionTime(id);
        eraseMission(id);
    }

    std::array<int, kArmySlots> survivors{};
    for (int slot = 0; slot < kArmySlots; ++slot) survivors[slot] = result["remain"][slot].asInt();
    // Runs after a defeat too, so that the fallen are booked as wounded.
    HeroTroopsData::getInstance().updateTasksVec(id, survivors);
}

void MissionData::applyVictory(MarchMission& mission, const Json& result) {
    const int seconds = readSeconds(result["needTime"]);
    const bool mayStay = mission.type == MarchType::ResourcePoint;
    mission.load = result["load"].asInt64();
    // Only at a resource point does the reply decide whether the march stays; any other march
    // returns, whatever "state" says.
    startLeg(mission, mayStay ? static_cast<MarchState>(result["state"].asInt()) : MarchState::Returning, seconds);
    if (mission.state == MarchState::Staying) {
        // Replaces the total that startLeg has just set, and needs the new load from above. The
        // remaining time is still `seconds`.
        mission.totalTime = gatheringLegSeconds(seconds, result["haveGet"].asInt64(), mission.load);
        addOccupyMask(mission.position);
    }
    TimeController::getInstence().updateMissionTime(mission.id, seconds, mission.state);
    marchEndId_ = mission.id;
}

void MissionData::setRetreatMission(int id, int seconds) {
    MarchMission* mission = find(id);
    if (!mission) return;
    startLeg(*mission, MarchState::Returning, std::max(seconds, 0));
    // A retreat is noted in seizeEndId_, whereas a victory or a direct return is noted in
    // marchEndId_.
    seizeEndId_ = id;
    removeOccupyMask(mission->position);
}

void MissionData::missionBackDirectly(const Json& body) {
    MarchMission* mission = find(body["id"].asInt());
    if (!mission) return;
    startLeg(*mission, MarchState::Returning, readSeconds(body["needTime"]));
    // Passes on the values that startLeg has just stored, so the timer gets the time already
    // raised to at least 0.
    TimeController::getInstence().updateMissionTime(mission->id, mission->remainTime, mission->state);
    marchEndId_ = mission->id;
}

// The garrison has arrived: it stays with no time left to run, and totalTime keeps its old value.
void MissionData::setDefendMission(int id) {
    MarchMission* mission = find(id);
    if (!mission) return;
    mission->state = MarchState::Staying;
    mission->remainTime = 0;
}

// Touches neither the timer nor the army; callers see to those. The message goes out even if no
// march had this id.
void MissionData::eraseMission(int id) {
    std::erase_if(missions_, [id](const MarchMission& mission) { return mission.id == id; });
    post(DispatchMsgType::MarchesChanged);
}

// The pointer holds only until missions_ next changes.
MarchMission* MissionData::find(int id) {
    const auto mission = std::ranges::find(missions_, id, &MarchMission::id);
    return mission == missions_.end() ? nullptr : &*mission;
}

// Replaces a march with the same id, so that ids stay unique. Posts nothing itself, which lets
// HeroTroopsData::initMission add many marches and announce them once.
void MissionData::add(MarchMission mission) {
    std::erase_if(missions_, [&](const MarchMission& other) { return other.id == mission.id; });
    missions_.push_back(std::move(mission));
}

}  // namespace game
