#pragma once

#include <string>
#include <vector>

#include "events/rules/Activity.h"
#include "shell/Prelude.h"

namespace game {

/// The timed events that the server runs, and the player's progress in each.
///
/// It never talks to the server itself. A source of the wrong shape leaves its list empty, and a missing number reads
/// as 0.
class ActivityData {
public:
    static ActivityData& getInstance();
    /// Forgets everything, for the next account.
    static void destroyInstance();

    /// From the role reply: the client's own entries, then rows of [id, state, four texts].
    void initActivity(const Json& rows);
    /// The player's progress, by event id.
    void setActivityData(const Json& progress);
    /// An event starts, ends or begins to pay out.
    void updateActivityState(const Json& push);
    void removeActivity(ActivityId id);

    const std::vector<ActivitySruct>& getActivityVector() const { return activities_; }
    bool isActRunning(ActivityId id) const { return isInState(id, ActivityState::Running); }
    bool isActReceivingAward(ActivityId id) const { return isInState(id, ActivityState::ReceivingAwards); }
    /// An event that is not listed has ended and has empty texts.
    ActivitySruct getActivityDataById(ActivityId id) const;
    /// How many kinds of reward are waiting to be claimed.
    int getActivityTipsNumber() const;

    /// Empty for an unknown id, as is the icon.
    static std::string getActivityName(ActivityId id);
    static std::string getIconNameById(ActivityId id);
    /// The line under an event's name: its period, or a description when it has none.
    static std::string getActivityTimeOrDes(const ActivitySruct& activity);
    /// The local time as "MM/DD HH:MM".
    static std::string changeTimeToString();

    // The whole-server speed-up of building and breeding.
    float getRateUpWholePlayer() const { return rateUpWholePlayer_; }
    void setRateUpWholePlayer(float rate) { rateUpWholePlayer_ = rate; }

    // Recharge rewards.
    void increaseRechargeAward(int gems);
    RewardState getRechargeAwardState(RechargeTier tier) const;
    bool couldReceiveRechargeAward() const;
    int getTodayRecharge() const { return todayRecharge_; }
    void setTodayRecharge(int value) { todayRecharge_ = value; }
    int getTotalRecharge() const { return totalRecharge_; }
    void setTotalRecharge(int value) { totalRecharge_ = value; }
    bool getTodayRechargeRecA() const { return todayRechargeRecA_; }
    void setTodayRechargeRecA(bool value) { todayRechargeRecA_ = value; }
    bool getTodayRechargeRecB() const { return todayRechargeRecB_; }
    void setTodayRechargeRecB(bool value) { todayRechargeRecB_ = value; }
    bool getTotalRechargeRec() const { return totalRechargeRec_; }
    void setTotalRechargeRec(bool value) { totalRechargeRec_ = value; }

    // The two rankings.
    bool couldReceiveBestKing() const;
    bool couldReceivePveRank() const;
    int getBestKingRank() const { return bestKingRank_; }
    void setBestKingRank(int value) { bestKingRank_ = value; }
    bool getHadReceiveBestKing() const { return hadReceiveBestKing_; }
    void setHadReceiveBestKing(bool value) { hadReceiveBestKing_ = value; }
    int getPveRankRank() const { return pveRankRank_; }
    void setPveRankRank(int value) { pveRankRank_ = value; }
    bool getHadReceivePveRank() const { return hadReceivePveRank_; }
    void setHadReceivePveRank(bool value) { hadReceivePveRank_ = value; }

    // The level road.
    void increaseMonsterRoad(int level);
    void receiveMonsterRoad(int level);
    RewardState getMonsterRoadState(int level) const;
    bool couldReceiveMonsterRoad() const;

    // Monster breeding.
    void increateMonsterCreate(int type, int level, int number);
    void receiveCreateMonster(int type, int level);
    RewardState getCreateMonsterState(int type, int level) const;
    int getCreateMonsterNumber(int type, int level) const;
    bool couldReceiveCreateMonster() const;
    const std::vector<RecordStruct>& breedingRecords() const { return breedingRecords_; }
    /// Appends rows of [record, time].
    void initRecordData(const Json& rows);
    /// Does nothing before the records were fetched, since the fetch will bring this one too.
    void pushRecordData(std::string time, std::string record);
    bool getIsRequsetRecordData() const { return isRequsetRecordData_; }
    void setIsRequsetRecordData(bool value) { isRequsetRecordData_ = value; }

    // The lucky draw and the gem wish.
    bool getAwardRandomUsedFree() const { return awardRandomUsedFree_; }
    void setAwardRandomUsedFree(bool value) { awardRandomUsedFree_ = value; }
    int getWishTimes() const { return wishTimes_; }
    void setWishTimes(int value) { wishTimes_ = value; }
    int getTotalWishTimes() const { return totalWishTimes_; }
    void setTotalWishTimes(int value) { totalWishTimes_ = value; }

    // Exploring.
    /// Oldest first.
    const std::vector<ExplorePrize>& exploreRecords() const { return exploreRecords_; }
    void increaseExploreRecord(std::string key, int amount);
    /// Replaces the prize table by rows of [level, award key, number].
    void initExploreConfigData(const Json& rows);
    std::vector<ExplorePrize> getFixedLevelExploreData(int level) const;
    int getExploreConfigVectorSize() const { return static_cast<int>(exploreConfig_.size()); }
    int getNormalLevel() const { return normalLevel_; }
    void setNormalLevel(int value) { normalLevel_ = value; }
    int getExploreFree() const { return exploreFree_; }
    void setExploreFree(int value) { exploreFree_ = value; }
    int getVipExploreTimes() const { return vipExploreTimes_; }
    void setVipExploreTimes(int value) { vipExploreTimes_ = value; }

private:
    struct RoadLevel {
        int level = 0;
        bool received = false;
    };

    bool isInState(ActivityId id, ActivityState state) const;
    void setProgress(ActivityId id, const Json& value);

    std::vector<ActivitySruct> activities_;
    std::vector<RoadLevel> levelRoad_;
    std::vector<ActCreateMonsterStr> breeding_;
    std::vector<RecordStruct> breedingRecords_;
    std::vector<ExplorePrize> exploreRecords_;
    std::vector<ExploreConfigStruct> exploreConfig_;

    float rateUpWholePlayer_ = 0;
    int todayRecharge_ = 0;
    int totalRecharge_ = 0;
    bool todayRechargeRecA_ = false;
    bool todayRechargeRecB_ = false;
    bool totalRechargeRec_ = false;
    int bestKingRank_ = 0;
    bool hadReceiveBestKing_ = false;
    int pveRankRank_ = 0;
    bool hadReceivePveRank_ = false;
    bool isRequsetRecordData_ = false;
    bool awardRandomUsedFree_ = true;
    int wishTimes_ = 0;
    int totalWishTimes_ = 0;
    int normalLevel_ = 1;
    int exploreFree_ = 1;
    int vipExploreTimes_ = 0;
};

}  // namespace game
