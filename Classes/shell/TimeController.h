#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/BuildingData.h"
#include "shell/Prelude.h"
#include "shell/rules/Countdowns.h"

namespace game {

/// Mirrors the server's countdowns, runs them down once a second and applies the expected result when one ends.
///
/// Research, props and reforms are queues in which only the first order runs, and so is each of the two monster
/// production lines; everything else runs side by side. Marches that are not returning and garrisons wait at zero for
/// the server. An operation on an entry that does not exist only refreshes the screens, none of which need be open.
class TimeController {
public:
    /// The first call starts the tick.
    static TimeController& getInstence();

    /// The tick: one second passes.
    void updateTime();
    /// Forgets all but the energy timer, the incoming attacks and the garrisons.
    void clearAllVector();

    // Buildings

    const std::vector<TimeStruct>& getTimeStructVec() const { return buildingTimes_; }
    const std::vector<BuildingPtr>& getBuildingVec() const { return upgradingBuildings_; }
    void pushBack(const TimeStruct& countdown);
    /// The building that a countdown will raise.
    void pushBackBuilding(BuildingPtr building);
    /// Null when no countdown will raise that building.
    BuildingPtr upgradingBuilding(int autoID) const;
    /// The seconds left, or -1.
    int getTime(BuildingType type, int coordinate) const;
    int getTime(int autoID) const;
    /// 0 when nothing is being built.
    int getMinBuildingTime() const;
    /// Cancels the upgrade.
    void eraseBuildingTime(int autoID);
    /// Finishes the upgrade now, by an extra tick of all the building countdowns.
    void setTimeToZero(BuildingType type, int coordinate);

    // Research

    const std::vector<LabTimeStruct>& getLabTimeStructVec() const { return research_; }
    void LabPushback(const LabTimeStruct& order, bool atFront);
    /// The running research. Here and below, a record that is not found has `kNoCountdown` for its type or id.
    LabTimeStruct getLabingData() const;
    LabTimeStruct getLabTimeStruct(ResearchType type) const;
    /// Whether that research runs or waits.
    bool checkPlayerData(ResearchType type) const;
    /// Cancels the research and refunds the amounts.
    void eraseLabStructByType(ResearchType type, std::int64_t iron, std::int64_t oil, std::int64_t crystal,
                              std::int64_t virus, std::int64_t infect);
    void setLaboratoryCompleted(ResearchType type);

    // Production orders. The time of an unknown order is 0; the erasers cancel an order and refund the amounts.

    const std::vector<EffectTimeStrcut>& getEffTimeSturctVec() const { return props_; }
    void effPushback(const EffectTimeStrcut& order, bool atFront);
    EffectTimeStrcut getEffData() const;
    int getEffTime(int id) const;
    void eraseEffTimeByID(int id, int honour, std::int64_t infect);

    const std::vector<MonsterTimeStruct>& getMonsterTimeStruVec() const { return creations_; }
    void monsterPushback(const MonsterTimeStruct& order, bool atFront);
    bool checkMonsterIsCreating(int line) const;
    int getCreatingMonsterNumber(int line) const;
    MonsterTimeStruct getMonsterCreatingData(int line) const;
    int getMonsterTime(int id) const;
    void eraseMonsterTimeByID(int id, std::int64_t iron, std::int64_t oil, std::int64_t crystal, std::int64_t virus);

    const std::vector<MonReformTimeStruct>& getMonReformTimeStruVec() const { return reforms_; }
    void monRefPushback(const MonReformTimeStruct& order, bool atFront);
    MonReformTimeStruct getReformMonsterData() const;
    int getMonsterReformTime(int id) const;
    /// Also gives back `number` monsters of the level below the order's.
    void eraseMonRefTimeByID(int id, std::int64_t iron, std::int64_t oil, std::int64_t crystal, std::int64_t virus,
                             int number);

    /// Finishes the order now.
    void setCreateObjZero(int id, ProductionQueueKind kind);

    // Marches

    const std::vector<MarchMissionTimeStruct>& getMMissionTimeStructVec() const { return marches_; }
    void marchTimePushback(const MarchMissionTimeStruct& march);
    void updateMissionTime(int missionId, int seconds, MarchState state);
    /// 0 for an unknown march.
    int getMissionTime(int missionId) const;
    MarchMissionTimeStruct getLastMission() const;
    void eraseMissionTime(int missionId);

    // Boosts

    const std::vector<GainTimeStruct>& getGainTimeStructVec() const { return gains_; }
    /// Starts the boost, or lengthens it.
    void pushBackGainTime(GainType type, int hours);
    /// The seconds left, or -1.
    int getGainTime(GainType type) const;
    /// The boost's whole length, or -1.
    int getFinalGainTime(GainType type) const;
    void eraseGainTime(GainType type);

    // Energy: the seconds until the next point, which is then asked of the server.

    int getPowerTime() const { return powerTime_; }
    void setPowerTime(int seconds) { powerTime_ = seconds; }

    // Incoming attacks

    const std::vector<BeAttackInfoStruct>& getBeAttackInfoVec() const { return attacks_; }
    /// Also warns the player.
    void insertBeAttackData(const BeAttackInfoStruct& attack);
    void deletePieceBeAttackData(int id);
    void clearBeAttackData();
    /// The time until the nearest attack; 0 when there is none, or the first has arrived.
    int getMinTimeInBeAttack() const;

    // Allies' garrisons

    const std::vector<UnionGarrisionStruct>& getUnionGarrisionVector() const { return garrisons_; }
    void insertGetUnionGarrisionData(const UnionGarrisionStruct& garrison);
    UnionGarrisionStruct getUnionGarrisionData(int id) const;
    void deleteUnioinGarrisionData(int id);
    /// Operation 1 chooses that garrison as the one defender; any other leaves none chosen.
    void operateUnionGarrision(int id, int operate);
    /// The garrison has arrived.
    void updateGarrisionTime(int id);
    void udpateGarrisionState(int id, int state);
    /// Takes the losses from the garrison's army slot by slot, never below zero.
    void deleteGarrisionDeathArmy(int id, const std::vector<MonsterStruct>& losses);

    // The rows of the player's data. Rows of the wrong length are skipped. The first three add, the others replace.

    void initCreatingMonster(const Json& rows);
    void initEffectTime(const Json& rows);
    void initReformingMonster(const Json& rows);
    void initGainTime(const Json& rows);
    void initBeAttackData(const Json& rows);
    void initUnionGarrisionData(const Json& rows);

    // The application's life

    /// Notes the moment of going to the background.
    void setLastUpdateTime();
    /// Spends the time since then; what ran out completes on the next tick. Attacks, garrisons and energy stand still.
    void updateAllTime();
    /// Schedules the device's notifications for what will end while the player is away.
    void addNotification() const;
    /// The back key: asks whether to leave the game.
    void onKeyReleased();

private:
    TimeController();

    void tickBuildings();
    void tickCreations();
    void tickReforms();
    void tickProps();
    void tickResearch();
    void tickMarches();
    void tickGarrisons();
    void tickGains();
    void tickEnergy();
    void tickAttacks();

    void forgetBuilding(int autoID);

    std::vector<TimeStruct> buildingTimes_;
    std::vector<BuildingPtr> upgradingBuildings_;
    std::vector<LabTimeStruct> research_;
    std::vector<EffectTimeStrcut> props_;
    std::vector<MonsterTimeStruct> creations_;
    std::vector<MonReformTimeStruct> reforms_;
    std::vector<MarchMissionTimeStruct> marches_;
    std::vector<GainTimeStruct> gains_;
    std::vector<BeAttackInfoStruct> attacks_;
    std::vector<UnionGarrisionStruct> garrisons_;
    int powerTime_ = 0;
    std::optional<double> backgroundSince_;
    Owner tick_;
};

}  // namespace game
