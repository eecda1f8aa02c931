// Marches, attacks on the player and garrisons.

#include "alliance/Screens.h"
#include "base/Hero.h"
#include "net/handlers/Handlers.h"
#include "production/MonsterCreateData.h"
#include "shell/TimeController.h"
#include "shell/rules/AwardKey.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"
#include "world/Screens.h"

namespace game {
namespace {

/// The "state" of an ally's garrison that has turned back on arrival.
constexpr int kGarrisonReturning = 3;
// The same kind of code as the "operate" member that onOperateGarrison() passes on.
constexpr int kOperateDefend = 1;

TimeController& countdowns() {
    return TimeController::getInstence();
}

// Without the has() test a missing "enemyId" would read as 0 and be taken for an attack's id.
void onMarchFought(const Reply& reply) {
    if (reply.has("enemyId")) countdowns().deletePieceBeAttackData(reply["enemyId"].asInt());
    MissionData::getInstance().updateMissionData(reply.json());
    Hero::getInstance().addAward(reply["award"]);
}

void onMissionDirectBack(const Reply& reply) {
    MissionData::getInstance().missionBackDirectly(reply.json());
}

// The garrison's entry and its open detail go in any case. Without "needTime" there is no way home
// to count down, so the march is left alone; with it, the countdown and the mission get the same
// seconds and stay in step.
void onMissionBack(const Reply& reply) {
    const int id = reply["id"].asInt();
    countdowns().deleteUnioinGarrisionData(id);
    closeGarrisonDetail(id);
    if (!reply.has("needTime")) return;
    const int seconds = reply["needTime"].asInt();
    countdowns().updateMissionTime(id, seconds, MarchState::Returning);
    MissionData::getInstance().setRetreatMission(id, seconds);
}

void onOccupiedComplete(const Reply& reply) {
    if (reply.has("getResource")) Hero::getInstance().updateRes(reply["getResource"]);
}

void onBeAttacked(const Reply& reply) {
    countdowns().insertBeAttackData({
        .id = reply["id"].asInt(),
        .attackerName = reply["attackerName"].asString(),
        .kind = reply["type"].asInt(),
        .position = {reply["x"].asFloat(), reply["y"].asFloat()},
        .remainTime = reply["time"].asInt(),
    });
}

// Books the troops lost in a defence. "loseMine" tells whether they were the player's, and the
// presence of "garrisionId" tells whether they stood away from home. Of the player's own, 5 lost
// at home leave the pool and join the repair count, while 5 lost in a garrison join the repair
// count alone.
void applyDefenceLosses(const Reply& reply) {
    const std::vector<MonsterStruct> losses = monsterValueToVector(reply["loseMonster"]);
    const bool mine = reply["loseMine"] == Json(true);
    const bool awayFromHome = reply.has("garrisionId");
    if (mine) {
        MonsterCreateData& monsters = MonsterCreateData::getInstance();
        for (const MonsterStruct& lost : losses) {
            // An army on the map left the pool when it set out.
            if (!awayFromHome) monsters.eraseMonster(lost.type, lost.level, lost.count);
            monsters.addRepairNumber(lost.type, lost.level, lost.count, 0);
        }
    }
    // At home there is no march or garrison entry to correct.
    if (!awayFromHome) return;

    const int id = reply["garrisionId"].asInt();
    const bool held = reply["win"].asInt() != 0;
    // Where the defence held, the dead are taken out of the army that stays: the player's own
    // mission, or the ally's garrison entry. Where it fell, the entry goes as a whole, and for the
    // player's own army that means both the countdown and the mission.
    if (held && mine) {
        HeroTroopsData::getInstance().deleteMissionDeathArmy(id, losses);
    } else if (held) {
        countdowns().deleteGarrisionDeathArmy(id, losses);
    } else if (mine) {
        countdowns().eraseMissionTime(id);
        MissionData::getInstance().eraseMission(id);
    } else {
        countdowns().deleteUnioinGarrisionData(id);
    }
}

// Every part but the award is tested for first, since a defence may end without loss of resources
// or troops. The last step removes the countdown of the attack that has now been fought.
void onDefenceEnded(const Reply& reply) {
    Hero& hero = Hero::getInstance();
    hero.addAward(reply["award"]);
    if (reply.has("loseResource")) hero.deductResource(unReadJsonToResourceMap(reply["loseResource"]));
    if (reply.has("loseMonster")) applyDefenceLosses(reply);
    if (reply.has("id")) countdowns().deletePieceBeAttackData(reply["id"].asInt());
}

// The id stored here is the one by which onAllyGarrisonArrived() later finds the entry.
void onGarrisonComing(const Reply& reply) {
    countdowns().insertGetUnionGarrisionData({
        .id = reply["id"].asInt(),
        .state = UnionGarrisionStruct::OnTheWay,
        .name = reply["friendName"].asString(),
        .remainTime = reply["time"].asInt(),
        .army = battleMonsterValueToVector(reply["army"]),
    });
}

// The march ends its countdown at 0 and stays. The countdown and the mission hold their own state
// under the same id, so both have to be changed.
void onOwnGarrisonArrived(const Reply& reply) {
    const int id = reply["id"].asInt();
    countdowns().updateMissionTime(id, 0, MarchState::Staying);
    MissionData::getInstance().setDefendMission(id);
    MissionData::getInstance().setMarchEndID(id);
}

void onAllyGarrisonArrived(const Reply& reply) {
    const int id = reply["id"].asInt();
    const int state = reply["state"].asInt();
    // A garrison that turned back is dropped, and none of the steps for a staying one may run on
    // the deleted entry.
    if (state == kGarrisonReturning) return countdowns().deleteUnioinGarrisionData(id);

    countdowns().udpateGarrisionState(id, state);
    countdowns().updateGarrisionTime(id);
    // A "recId" that is missing or 0 names no defender, and the present choice stands.
    if (const int defender = reply["recId"].asInt()) countdowns().operateUnionGarrision(defender, kOperateDefend);
    refreshGarrisonDetail();
}

void onOperateGarrison(const Reply& reply) {
    countdowns().operateUnionGarrision(reply["id"].asInt(), reply["operate"].asInt());
}

using enum ReplyHandler::When;

// Both kinds of battle end share one handler. missionBack and operateGarrision wait for Success,
// since a refused request must leave the march and the garrison as they are.
constexpr ReplyHandler kHandlers[] = {
    {"occupiedBattleEnd", Parsed, onMarchFought},
    {"robBattleEnd", Parsed, onMarchFought},
    {"missionDirectBack", Parsed, onMissionDirectBack},
    {"missionBack", Success, onMissionBack},
    {"occupiedComplete", Parsed, onOccupiedComplete},
    {"worldMapRegion", Always, receiveWorldArea},
    {"moveBase", Parsed, receiveBaseMoved},
    {"completeMissionGoto", Parsed, receiveMarchHurried},
    {"completeMissionBack", Parsed, receiveReturnHurried},
    {"beAttackMsg", Parsed, onBeAttacked},
    {"defendResourceEnd", Parsed, onDefenceEnded},
    {"getUnionGarrision", Parsed, onGarrisonComing},
    {"garrisonArrival", Parsed, onOwnGarrisonArrived},
    {"beGarrisonArrival", Parsed, onAllyGarrisonArrived},
    {"operateGarrision", Success, onOperateGarrison},
};

}  // namespace

std::span<const ReplyHandler> worldHandlers() {
    return kHandlers;
}

}  // namespace game
