#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "shell/rules/MonsterStruct.h"

/// The records of an alliance, and the positional rows in which they travel. What a row lacks reads as 0 or empty.
namespace game {

enum class UnionDuty { Member = 0, DeputyLeader = 1, Leader = 2 };

/// The "type" of the request `processUnionOperate`.
enum class UnionOperateType { Transfer = 1, Expel, Promote, Dismiss, Quit, TakeDeputySeat, Impeach };

/// The "type" of the push `beUnionOperate`: what was done to the player.
enum class UnionNoticeType { MadeLeader = 1, Expelled, Promoted, Dismissed };

/// The "type" of the push `unionOperateMessage`: what happened in the alliance.
enum class UnionPushType {
    Joined = 1,
    Applied,
    LeaderChanged,
    DeputyReplaced,
    Left,
    Promoted,
    Dismissed,
    Contribution,
    Settings,
    Signature,
    ApplicationRemoved,
    RunningValues,
    DailyReset,
    RankingReset,
};

/// The "state" of the request `setGarrisionState`: which of the allies' garrisons becomes the base's defender.
enum class GarrisonAcceptance { ByHand, Newest, Strongest };

/// The "operate" of the request `operateGarrision`.
enum class GarrisonOperation { Choose = 1, Release };

/// The lines of the event log, with their arguments.
enum class UnionEventType {
    Plundered = 1,  ///< Member, victim, amount.
    Raided,         ///< Member, attacker.
    Joined,         ///< Member.
    Left,           ///< Member.
    Expelled,       ///< Member, officer.
    Appointed,      ///< Member, duty.
    Dismissed,      ///< Member, duty.
    TookOffice,     ///< Member, duty.
    TechLevelUp,    ///< Technology, level.
    StageCleared,   ///< Member, stage number counted through the chapters, funds, activity.
};

struct UnionStruct {
    int rank = 0;
    int id = 0;  ///< 0: no alliance.
    std::string name{};
    int level = 0;
    int levelExp = 0;
    std::string leaderName{};
    std::int64_t power = 0;
    int memberCount = 0;
    int gold = 0;
    std::string oath{};
    std::string notice{};
    int activityExp = 0;
    int active1 = 0;
    int active2 = 0;
    int active3 = 0;
    int active4 = 0;
    int joinType = 0;  ///< 0: anyone may join; otherwise by application.
    int levelLimit = 0;
    std::int64_t powerLimit = 0;
    std::string leaderCountry{};

    /// The player's own alliance, in full.
    static UnionStruct fromBaseRow(const engine::Json& row);
    /// A row of the ranking or of a search.
    static UnionStruct fromListRow(const engine::Json& row);
};

/// A member; of an applicant, only the first four fields are known.
struct UnionPlayerStruct {
    int id = 0;
    std::string name{};
    int level = 0;
    int power = 0;
    int contribution = 0;  ///< What is left to spend.
    int rankingContribution = 0;
    UnionDuty duty = UnionDuty::Member;
    std::string signature{};
    int offlineMinutes = 0;
    int dailyActive = 0;
    int exchangeGate = 0;  ///< The shop sells to the member only while this is above 1.

    static UnionPlayerStruct fromRow(const engine::Json& row);
};

struct UnionTechStruct {
    int type = 0;
    int level = 0;
    int exp = 0;

    static UnionTechStruct fromRow(const engine::Json& row);
};

struct UnionShopSaleStruct {
    int goodsId = 0;
    int count = 0;  ///< Bought today.

    static UnionShopSaleStruct fromRow(const engine::Json& row);
};

/// One stage of the alliance dungeon.
struct UnionPveStruct {
    int chapter = -1;  ///< -1: no such stage.
    int level = 0;
    std::vector<MonsterStruct> monsters{};  ///< The enemies still standing: six slots, or none until they are known.
    bool passed = false;
    bool received = false;

    bool isLocked() const { return chapter < 0; }

    static UnionPveStruct fromRow(const engine::Json& row);
};

struct UnionEventStruct {
    int id = 0;
    int eventType = 0;
    std::string text{};
    std::string time{};
};

}  // namespace game
