/*
 * Turns the server's positional rows into records. Position alone gives an element its meaning, so
 * an index here may change only together with the row's layout. The two alliance rows share their
 * first seven elements, read by one helper, and differ after that.
 */
#include "alliance/rules/UnionRecords.h"

namespace game {
namespace {

using engine::Json;

/// The first seven elements, which the full row and the list row share.
UnionStruct readSummary(const Json& row) {
    // Members left out here, such as `levelExp` and `gold`, take their defaults, and the callers
    // fill in those their row carries.
    return {.rank = row[0].asInt(),
            .id = row[1].asInt(),
            .name = row[2].asString(),
            .level = row[3].asInt(),
            .leaderName = row[4].asString(),
            .power = row[5].asInt64(),
            .memberCount = row[6].asInt()};
}

}  // namespace

UnionStruct UnionStruct::fromBaseRow(const Json& row) {
    UnionStruct alliance = readSummary(row);
    alliance.gold = row[7].asInt();
    alliance.oath = row[8].asString();
    alliance.notice = row[9].asString();
    alliance.activityExp = row[10].asInt();
    alliance.joinType = row[11].asInt();
    alliance.levelLimit = row[12].asInt();
    alliance.powerLimit = row[13].asInt64();
    alliance.active1 = row[14].asInt();
    alliance.active2 = row[15].asInt();
    alliance.active3 = row[16].asInt();
    alliance.active4 = row[17].asInt();
    alliance.levelExp = row[18].asInt();
    alliance.leaderCountry = row[19].asString();
    return alliance;
}

// From index 7 on the layouts part: `joinType` is element 7 here, but 11 in the full row. Gold,
// notice and the activity values stay 0 or empty, which here means not sent.
UnionStruct UnionStruct::fromListRow(const Json& row) {
    UnionStruct alliance = readSummary(row);
    alliance.joinType = row[7].asInt();
    alliance.levelLimit = row[8].asInt();
    alliance.powerLimit = row[9].asInt64();
    alliance.oath = row[10].asString();
    return alliance;
}

// The duty is cast without a check, so the row must number duties as UnionDuty does. An
// applicant's row lacks that element, which reads as 0 and makes them a Member.
UnionPlayerStruct UnionPlayerStruct::fromRow(const Json& row) {
    return {.id = row[0].asInt(),
            .name = row[1].asString(),
            .level = row[2].asInt(),
            .power = row[3].asInt(),
            .contribution = row[4].asInt(),
            .rankingContribution = row[5].asInt(),
            .duty = static_cast<UnionDuty>(row[6].asInt()),
            .signature = row[7].asString(),
            .offlineMinutes = row[8].asInt(),
            .dailyActive = row[9].asInt(),
            .exchangeGate = row[10].asInt()};
}

UnionTechStruct UnionTechStruct::fromRow(const Json& row) {
    return {.type = row[0].asInt(), .level = row[1].asInt(), .exp = row[2].asInt()};
}

UnionShopSaleStruct UnionShopSaleStruct::fromRow(const Json& row) {
    return {.goodsId = row[0].asInt(), .count = row[1].asInt()};
}

// `monsters` stays empty, which stands for enemies not yet known. The chapter replaces the default
// -1 that isLocked() looks for.
UnionPveStruct UnionPveStruct::fromRow(const Json& row) {
    return {.chapter = row[0].asInt(), .level = row[1].asInt(), .passed = row[2].asBool(), .received = row[3].asBool()};
}

}  // namespace game
