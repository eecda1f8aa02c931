#pragma once

#include <span>
#include <vector>

#include "battle/rules/Arena.h"
#include "shell/Prelude.h"
#include "world/rules/Army.h"

namespace game {

class Reply;

/// The player's standing in the arena, and the army that is being edited on any army screen.
///
/// It sends nothing: the screens hand it their replies. An unreadable reply changes nothing. It outlives a change of
/// account, since the arena fetches all of it anew whenever it opens.
class WarfareData {
public:
    static WarfareData& share();

    /// Applies the reply to "getPvpData". False when it carries an error code, which is shown in an alert.
    bool backChallengeInfo(const Reply& reply);
    /// Appends the rows of the reply to "getPvpBoardData". False when it carries a positive code.
    bool backRankData(const Reply& reply);
    /// Applies an accepted challenge: the streak or the cool-down, the count, and the new rank with its opponents.
    void recordChallenge(const Json& reply);
    /// Forgets the opponents and the board.
    void releseData();

    const std::vector<ChallengeData>& challengeList() const { return challengeList_; }
    /// Replaces the opponents by rows of [id, rank, name, level, reward]; what is no array leaves them as they are.
    void setChallengeList(const Json& rows);
    /// All zeros for an id that is not on offer.
    ChallengeData getOneChallengeData(int id) const;
    const std::vector<RankingListData>& rankBoard() const { return rankBoard_; }

    /// The saved defence army.
    const Army& pvpArmy() const { return pvpArmy_; }
    void updataPvPArmy(const Army& army) { pvpArmy_ = army; }
    bool isHavePVPArmy() const;

    /// The monsters that an army screen has taken out of the pool, slot by slot.
    const ArmyForm& tempArmy() const { return tempArmy_; }
    void createTempArmyArray() { tempArmy_ = {}; }
    /// A slot outside 0 to 5 is ignored.
    void addTempArmy(int type, int level, int count, int slot);
    /// Gives them back, if the player record says that they are still owed; from then on they are not.
    void reductionSetArmy();

    /// Whether the board has arrived.
    bool getIsDownload() const { return isDownload_; }
    void setIsDownload(bool value) { isDownload_ = value; }
    /// Seconds until the next challenge is allowed.
    int getMyCD() const { return myCD_; }
    void setMyCD(int value) { myCD_ = value; }
    /// The win streak.
    int getMyContinuous() const { return myContinuous_; }
    void setMyContinuous(int value) { myContinuous_ = value; }
    int getMyRank() const { return myRank_; }
    void setMyRank(int value) { myRank_ = value; }
    /// The rank at the last settlement, which the waiting award is for.
    int getMyLastRank() const { return myLastRank_; }
    void setMyLastRank(int value) { myLastRank_ = value; }
    /// Today's challenges, bought ones included.
    int getMyTotal() const { return myTotal_; }
    void setMyTotal(int value) { myTotal_ = value; }
    int getMyUsed() const { return myUsed_; }
    void setMyUsed(int value) { myUsed_ = value; }
    bool getMyIsCouldReceive() const { return myIsCouldReceive_; }
    void setMyIsCouldReceive(bool value) { myIsCouldReceive_ = value; }
    int getMyOpengTime() const { return myOpengTime_; }
    void setMyOpengTime(int value) { myOpengTime_ = value; }
    /// Seconds until the next settlement.
    int getMyNextAwardTime() const { return myNextAwardTime_; }
    void setMyNextAwardTime(int value) { myNextAwardTime_ = value; }

private:
    ArmyForm tempArmy_;
    Army pvpArmy_;
    std::vector<RankingListData> rankBoard_;
    std::vector<ChallengeData> challengeList_;

    bool isDownload_ = false;
    int myCD_ = 0;
    int myContinuous_ = 0;
    int myRank_ = 0;
    int myLastRank_ = 0;
    int myTotal_ = 0;
    int myUsed_ = 0;
    bool myIsCouldReceive_ = false;
    int myOpengTime_ = 0;
    int myNextAwardTime_ = 0;
};

}  // namespace game
