/*
 * Turns the arena's replies into the values that its screens read, and keeps the army under edit.
 * `backChallengeInfo` sets the whole standing at once, `recordChallenge` then adjusts it after
 * each fight, and both replace the opponents through `setChallengeList`. The board instead grows
 * by appending until `releseData` empties it. Stacks taken out for editing wait in `tempArmy_`
 * until `reductionSetArmy` hands them back.
 */
#include "battle/WarfareData.h"

#include <algorithm>
#include <utility>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "net/Reply.h"
#include "production/MonsterCreateData.h"
#include "shell/kit/Dialogs.h"
#include "social/mail/MailData.h"
#include "world/HeroTroopsData.h"

namespace game {

WarfareData& WarfareData::share() {
    static WarfareData instance;
    return instance;
}

bool WarfareData::backChallengeInfo(const Reply& reply) {
    // A reply that could not be parsed also gives true, since false is kept for an error code that
    // the player has been shown.
    if (!reply.parsed()) return true;
    if (reply.code() >= 0) {
        alertErrorCode(reply.code(), kErrorCodeColon);
        return false;
    }

    setChallengeList(reply["challenge"]);
    const Json& mine = reply["mineInfo"];
    pvpArmy_ = HeroTroopsData::initMissionTroops(mine["army"]);
    myIsCouldReceive_ = mine["couldReceive"].asInt() != 0;
    myCD_ = mine["cd"].asInt();
    myContinuous_ = mine["continuous"].asInt();
    myLastRank_ = mine["lastRank"].asInt();
    myRank_ = mine["rank"].asInt();
    myTotal_ = mine["total"].asInt();
    myUsed_ = mine["used"].asInt();
    myNextAwardTime_ = reply["nextAwardTime"].asInt();
    myOpengTime_ = reply["openTime"].asInt();
    MailData::getInstance().setNotReadPVPReportNumber(reply["notRead"].asInt());
    return true;
}

bool WarfareData::backRankData(const Reply& reply) {
    // Zero is accepted here, whereas `backChallengeInfo` takes it for an error.
    if (reply.code() > 0) return false;
    for (const Json& row : reply["rankBoard"].items()) {
        // Rows are added behind those already held, so successive pages form one board.
        rankBoard_.push_back({
            .key = row[0].asInt(),
            .rankText = std::to_string(row[1].asInt()),
            .name = row[2].asString(),
            .levelText = std::to_string(row[3].asInt()),
            .value = row[4].asInt(),
        });
    }
    return true;
}

void WarfareData::releseData() {
    rankBoard_.clear();
    challengeList_.clear();
}

void WarfareData::recordChallenge(const Json& reply) {
    if (reply["win"].asInt() == 1) {
        myContinuous_ = saturatingAdd(myContinuous_, 1);
    } else {
        myCD_ = reply["cdTime"].asInt();
    }
    // Won or lost, the challenge uses up one attempt.
    myUsed_ = saturatingAdd(myUsed_, 1);
    // A negative `newRank`, the fallback included, means no new rank: the old rank and opponents
    // stay. Zero is taken as a rank.
    if (const int newRank = reply["newRank"].asInt(-1); newRank >= 0) {
        myRank_ = newRank;
        setChallengeList(reply["challenge"]);
    }
}

void WarfareData::setChallengeList(const Json& rows) {
    // Checked before clearing, so that bad rows cannot wipe the list. An empty array does empty
    // it.
    if (!rows.isArray()) return;
    challengeList_.clear();
    for (const Json& row : rows.items()) {
        // The name is third in the row but last in the struct: [7, 12, "x", 30, 500] gives id 7,
        // rank 12, level 30 and reward 500.
        challengeList_.push_back({
            .id = row[0].asInt(),
            .rank = row[1].asInt(),
            .level = row[3].asInt(),
            .reward = row[4].asInt(),
            .name = row[2].asString(),
        });
    }
}

ChallengeData WarfareData::getOneChallengeData(int id) const {
    const auto opponent = std::ranges::find(challengeList_, id, &ChallengeData::id);
    return opponent == challengeList_.end() ? ChallengeData() : *opponent;
}

bool WarfareData::isHavePVPArmy() const {
    // One slot with a positive type or level is enough; an army without slots gives false.
    return std::ranges::any_of(pvpArmy_,
                               [](const PlayerMonsterStruct& slot) { return slot.type > 0 || slot.level > 0; });
}

void WarfareData::addTempArmy(int type, int level, int count, int slot) {
    if (slot >= 0 && slot < kArmySlots) tempArmy_[slot] = {type, level, count};
}

void WarfareData::reductionSetArmy() {
    Hero& hero = Hero::getInstance();
    if (hero.getisReductionArmy()) {
        // The exchange empties `tempArmy_` before the first stack is returned, so a second call
        // finds nothing to give. Without the flag, the stacks stay where they are and nothing is
        // returned.
        for (const MonsterStruct& slot : std::exchange(tempArmy_, {})) {
            if (slot.type == 0 || slot.level == 0) continue;
            MonsterCreateData::getInstance().updatePlayerMonsterVec(slot.type, slot.level, slot.count);
        }
    }
    hero.setisReductionArmy(false);
}

}  // namespace game
