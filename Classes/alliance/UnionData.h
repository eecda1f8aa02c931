#pragma once

#include <map>
#include <vector>

#include "alliance/rules/UnionRules.h"
#include "base/rules/ResourceType.h"
#include "net/ReplyRows.h"
#include "shell/Prelude.h"

namespace game {

/// The player's alliance with its members, technologies, shops, dungeon and event log, and the lists of other
/// alliances. It is filled from replies and pushes, and sends nothing.
///
/// The parts of the general document keep their old value when they are no array; every other loader empties its list
/// first. A push that lacks something it needs is ignored whole. Only the operations that say so post on the bus.
class UnionData {
public:
    /// An amount for each of the five resources.
    using ResourceAmounts = std::map<ResourceType, int>;

    static UnionData& getInstance();
    /// Forgets everything.
    static void destroyInstance();
    /// Becomes a player without an alliance. The ranking and the search result stay.
    void clearUnionData();

    /// Loads "base", "technology", "members", "apply" and "personal".
    void initUnionGeneralData(const Json& general);

    // The alliance and its members.
    bool hasUnion() const { return own_.id != 0; }
    const UnionStruct& getUnionBaseData() const { return own_; }
    int getActiveLevel() const { return unionActiveLevel(own_.activityExp); }
    /// The player's own power is the one the HUD shows: the roster's is that of its download, and an army that
    /// marched out since, or monsters bred, changed it.
    std::vector<UnionPlayerStruct> members() const;
    /// The alliance's total power: its members' sum while they are known, so that it follows joins and departures
    /// and the player's own power; the record's from the login before.
    std::int64_t totalPower() const;
    const std::vector<UnionPlayerStruct>& applicants() const { return applicants_; }
    /// Id -1 for someone who is no member.
    UnionPlayerStruct getPlayerDataById(int id) const;
    UnionPlayerStruct getHeroUnionData() const;
    int getDeputyLeaderNum() const;
    /// 0 for someone who is no member.
    int getLoginOutDays(int id) const;
    /// A member's new name, such as the player's own once the server has confirmed it: the roster and, for the
    /// leader, the alliance's record follow, and the change is posted. Someone who is no member changes nothing.
    void renameMember(int id, const std::string& name);

    // Technologies.
    /// 0 for a technology that has had no donation.
    int getUnionTecLevel(int type) const;
    /// These two also know the first technology, which is the alliance's own level.
    int getTechLevel(int type) const;
    int getTechExp(int type) const;
    bool isTechUnlocked(int type) const { return own_.level >= getTechLimitLevel(type); }
    void increaseUnionTecExp(int type, int exp);

    // The player's own counters.
    /// Today's donations of a resource.
    int getConWith(ResourceType resource) const;
    /// Counts one more; a code that names no resource is ignored.
    void countDonation(int resourceCode);
    int getAttackPveTimes() const { return attackPveTimes_; }
    int getAttackPveLimit() const;
    void setAttackPveTimes(int times) { attackPveTimes_ = times; }
    int getRecGarrisionState() const { return recGarrisionState_; }
    void setRecGarrisionState(int state) { recGarrisionState_ = state; }
    const ResourceAmounts& shareToReceive() const { return shareToReceive_; }
    const ResourceAmounts& receivedToday() const { return receivedToday_; }
    /// Moves amounts, keyed by resource code, from the first of these to the second.
    void updateUnionShareResource(const Json& received);

    // The shops: empty until downloaded.
    void initUnionNormalShopData(const Json& boughtRows);
    void initUnionTreasureShopData(const Json& rows);
    void initHadChangeTreasure(const Json& goodsIds);
    const std::vector<UnionShopSaleStruct>& normalShop() const { return normalShop_; }
    const std::vector<UnionShopSaleStruct>& treasureShop() const { return treasureShop_; }
    void recordTreasureChange(int goodsId) { exchangedTreasures_.push_back(goodsId); }
    bool treasureWasExchange(int goodsId) const;

    // The dungeon.
    void initUnionPveData(const Json& stageRows);
    /// Replaces the enemies of the stages that the rows name.
    void initUnionPveMonsterData(const Json& rows);
    /// Whether the stage list has been downloaded.
    bool getEnterPve() const { return enterPve_; }
    /// Chapter -1 for a stage that is still locked.
    UnionPveStruct getPveStruct(int chapter, int level) const;
    /// Whether the enemies of every open stage of a chapter are known.
    bool knowsPveMonsters(int chapter) const;
    int getRemainMonster(int chapter, int level) const;
    int getPveComplatedNum(int chapter) const;
    int getPveGetAwardNum(int chapter) const;
    /// Marks a stage's reward as collected, and posts the change.
    void updateCopyReceive(int chapter, int level);

    // The event log, newest first.
    /// Posts that the log has come, unless it is null.
    void initUnionEventRecordData(const Json& rows);
    const std::vector<UnionEventStruct>& eventLog() const { return eventLog_; }
    /// -1 until the log has been downloaded.
    int getUnionEventCount() const { return unionEventCount_; }

    // Other alliances.
    void initUnionRankListData(const Json& rows);
    /// Takes the ranking from a reply's "data" a slice at a time, as a long one would hold up a frame: the list is
    /// emptied now, and each `readRankListSlice` adds the next rows to it.
    void initUnionRankListData(const Reply& reply);
    /// True once the whole ranking has been read, and at once when none is arriving.
    bool readRankListSlice();
    bool isRankListArriving() const { return arrivingRanking_.reading(); }
    void initSearchUnionData(const Json& rows);
    const std::vector<UnionStruct>& rankList() const { return rankList_; }
    const std::vector<UnionStruct>& searchResult() const { return searchResult_; }
    bool getDownUnionRankList() const { return downUnionRankList_; }
    void setDownUnionRankList(bool downloaded) { downUnionRankList_ = downloaded; }

    // What the server announces. Each posts what it changed.
    /// Something happened in the alliance.
    void unionOperateMessage(const Json& push);
    /// Something was done to the player, who is told.
    void beUnionOperate(const Json& push);
    /// The player's own operation succeeded.
    void ActUnionOperate(const Json& reply);

private:
    UnionData();

    void initUnionBaseData(const Json& row);
    void initUnionTechData(const Json& rows);
    void initUnionPlayerData(const Json& rows);
    void initUnionApplyData(const Json& rows);
    void initUnionPersonalData(const Json& row);
    void resetDailyCounters();
    UnionPlayerStruct* findMember(int id);
    /// A member as the player sees it now; see `members`.
    static UnionPlayerStruct current(UnionPlayerStruct member);
    UnionPveStruct* findStage(int chapter, int level);

    // The handlers of `unionOperateMessage`, in UnionPushes.cpp.
    void onJoined(const Json& push);
    void onApplied(const Json& push);
    void onLeaderChanged(const Json& push);
    void onLeft(const Json& push);
    void onContribution(const Json& push);
    void onSettings(const Json& settings);
    void onSignature(const Json& push);
    void onApplicationRemoved(const Json& push);
    void onRunningValues(const Json& push);
    void onGoodsBought(int goodsId);
    void onTreasuresOffered(const Json& goodsIds);
    void onStageFought(const Json& push);
    void onResourcesShared(const Json& push);
    void onEvent(const Json& push);
    void onDailyReset();
    void onRankingReset();
    void handOver(const Json& push, UnionDuty duty);
    void assignDuty(int memberId, UnionDuty duty);

    UnionStruct own_;
    std::vector<UnionTechStruct> technologies_;
    std::vector<UnionPlayerStruct> members_;
    std::vector<UnionPlayerStruct> applicants_;

    ResourceAmounts donations_;
    ResourceAmounts shareToReceive_;
    ResourceAmounts receivedToday_;
    int attackPveTimes_ = 0;
    int recGarrisionState_ = 0;

    std::vector<UnionShopSaleStruct> normalShop_;
    std::vector<UnionShopSaleStruct> treasureShop_;
    std::vector<int> exchangedTreasures_;

    bool enterPve_ = false;
    std::vector<UnionPveStruct> stages_;

    int unionEventCount_ = -1;
    std::vector<UnionEventStruct> eventLog_;

    bool downUnionRankList_ = false;
    std::vector<UnionStruct> rankList_;
    ReplyRows arrivingRanking_;
    std::vector<UnionStruct> searchResult_;
};

}  // namespace game
