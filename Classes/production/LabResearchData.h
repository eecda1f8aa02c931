#pragma once

#include <map>
#include <string>
#include <vector>

#include "production/rules/Research.h"
#include "shell/Prelude.h"

namespace game {

/// The laboratory's tables and the player's researches. What is not found is a record of type `None` and all zeros,
/// and gives no bonus. The countdowns themselves are `TimeController`'s.
class LabResearchData {
public:
    static LabResearchData& getInstance();
    /// Back to the empty model.
    static void destroyInstance() { getInstance() = {}; }

    void initData();
    /// From rows of [type, level, state, needTime, completeTime]; starts the countdowns of those under way.
    void initPlayerData(const Json& rows);

    const ResearchTables& getTables() const { return tables_; }
    LabResDataStruct getResData(ResearchType type, int level) const { return tables_.cost(type, level); }
    LabSortDataStruct getSortData(ResearchType type) const { return tables_.effect(type); }
    /// In display order: the running research, the queued ones, then the rest by type.
    const std::vector<LabSortDataStruct>& getSortDataVec() const { return tables_.effects; }
    LabPlayerDataStruct getPlayerData(ResearchType type) const;
    const std::vector<LabPlayerDataStruct>& getPlayerDataVec() const { return records_; }
    /// The text key.
    static std::string getLabName(ResearchType type) { return std::string(researchNameKey(type)); }
    /// Seconds, with the bonuses of the laboratory and of VIP.
    int getLabTime(ResearchType type, int level) const;

    /// The bonus of the player's level, or of a given one, as a fraction.
    float getAddition(ResearchType type) const { return getAddition(type, getPlayerData(type).level); }
    float getAddition(ResearchType type, int level) const { return tables_.addition(type, level); }
    /// Adds the bonuses to two maps by monster type.
    void getMonsterAddProperty(std::map<int, float>& atkMap, std::map<int, float>& hpMap) const;
    float getCompletePercentInBattlePower() const;

    /// Pays for a level.
    void updateHeroData(ResearchType type, int level) const;
    /// The research of `level` was started or queued.
    void createPlayerData(ResearchType type, ResearchState state, int level, int needTime, int completeTime);
    void setPlayerCreateData(ResearchType type, ResearchState state, int needTime, int completeTime);
    /// A research completed, and the next in the queue runs. False when the player has no such record.
    bool updatePlayerDataVec(ResearchType type);
    /// A research was cancelled.
    void recoverPlayerData(ResearchType type);

    /// Moves a research ahead of the idle ones in the display order.
    void moveDataToBegin(ResearchType type);
    void updateDataIndex();

private:
    void sortRecords();

    ResearchTables tables_;
    std::vector<LabPlayerDataStruct> records_;
};

}  // namespace game
