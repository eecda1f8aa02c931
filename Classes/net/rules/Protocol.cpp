/*
 * Translates the numbers of commands and operations into the names used on the wire, and works out
 * under which name a reply comes back. A command is answered under its own name, except
 * gameOperate, whose body carries the number of the operation. A name's position in its table is
 * its only link to its number, so tables and enumerations must change together.
 */
#include "net/rules/Protocol.h"

#include <array>

namespace game {
namespace {

// Serves as a command's name, as the filler for operations without a name of their own, and as the
// fallback for unknown operations.
constexpr std::string_view kGameOperate = "gameOperate";

// Both tables are in the order of their enumeration, which starts at 1.
// clang-format off
constexpr auto kCommandNames = std::to_array<std::string_view>({
    "authorization", "keepalive", "receivePower", "bindAccountWithEmail", "modifyPassword", "testOnly", "buildUpgrade",
    "propsCreate", "research", "monsterCreate", "monsterUpgrade", "cancelCreate", "completeCreate", "chat", "sendEmail",
    "getEmailList", "getSendEmailList", "getReportList", "readEmail", "deleteEmail", "clearAllEmail", "battleData",
    "worldMapRegion", "upgradeSkill", "resetSkill", "occupiedResource", "missionBack", "checkTarget",
    "completeMissionGoto", "completeMissionBack", "getGeneSys", "geneUpgrade", "geneAlter", "geneEquipe", "geneUnload",
    "geneBreakDown", "geneBreakDownBatch", "geneCompose", "chipBreakDown", "chipBreakDownBatch", "getPvpData",
    "setPvpArmy", "getPvpBoardData", "challengeInPvp", "challengeRecord", "readChallengeRecord",
    "deleteChallengeRecord", "buyGoods", "useGoods", "buyAndUseGoods", "searchPlayer", "addFriend", "removeFriend",
    "registration", "recRegisAward", "getChapterProgress", "getPveBattleInfo", "attackPve", "receivePveAward",
    "repairMonster", "setDefendArmy", "receiveDailyAward", "attackGeneCopy", "receivePlanAward", "battlePowerRank",
    "pveStarRank", "moveBase", "setHeroName", "exchangePrestige", "changeName", "recSevenDayAward", "receiveGrowthPlan",
    "removeBuilding", "drawAwardRandom", "getActRankData", "receiveMasterRoad", "recActCreateMonster", "recActRecharge",
    "exploreInAct", "recMailAward", "createUnion", "applyJoinUnion", "processUnionApply", "processUnionOperate",
    "unionEdit", "editSignature", "sendUnionEmail", "unionContribution", "changeInUnionShop", "getUnionPveMonster",
    "attackUnionPve", "recUnionPveAward", "unionGarrision", "operateGarrision", "searchUnion", "setGarrisionState",
    kGameOperate,
});
// Positions 27 and 28 hold the general name but must keep their places: without them "goldWish"
// would slip from 29 to 27, and everything after it too.
constexpr auto kOperationNames = std::to_array<std::string_view>({
    "clearPvpCD", "increasePvp", "recPvpAward", "upgradeCaptain", "buyBuildSeat", "getMedalsRank", "getFriends",
    "getPveProgress", "geneComposeBatch", "worldChatRecord", "buyPower", "updateAllData", "dailyMisProgress",
    "geneCopyProgress", "resetGeneCopy", "wipeOutGeneCopy", "planMissionProgress", "monsterAddData", "luckyDrawNormal",
    "luckyDrawSuper", "buyGrowthPlan", "recReinforce", "recMonthCard", "receiveBestKing", "receivePveRank",
    "createMonsterRecord", kGameOperate, kGameOperate, "goldWish", "goldWishRecord", "exploreConfig",
    "unionNormalGoods", "unionTreasureGoods", "unionPveData", "recShareResource", "getEventRecord", "getUnionRankList",
    "recUnionAward",
});
// clang-format on
static_assert(kCommandNames.size() == static_cast<size_t>(SocketRequestType::GameOperate));
// These checks stop the build when an entry is missing or extra, but two swapped names would pass
// them.
static_assert(kOperationNames.size() == static_cast<size_t>(GameOperateType::RecUnionAward));

// Codes count from 1, so code 1 reads names[0]. A code of 0, a negative one or one past the end
// gives the fallback. std::ssize() is signed, which keeps the comparison with an int free of
// unsigned conversion.
std::string_view nameAt(std::span<const std::string_view> names, int code, std::string_view fallback) {
    return code >= 1 && code <= std::ssize(names) ? names[code - 1] : fallback;
}

}  // namespace

std::string_view commandName(SocketRequestType type) {
    return nameAt(kCommandNames, static_cast<int>(type), kUnknownCommand);
}

std::string_view operationName(GameOperateType type) {
    return nameAt(kOperationNames, static_cast<int>(type), kGameOperate);
}

// With gameOperate, a "type" of 4 gives "upgradeCaptain", and a missing one reads as 0 and gives
// "gameOperate" again. For other commands the result is the caller's own view, valid only as long
// as the text behind it.
std::string_view replyName(std::string_view command, const engine::Json& body) {
    return command == kGameOperate ? operationName(static_cast<GameOperateType>(body["type"].asInt())) : command;
}

// Builds the key that names a reply in its envelope; applyToModels() expects the name without this
// prefix.
std::string replyKey(std::string_view name) {
    return std::string(kReplyKeyPrefix).append(name);
}

}  // namespace game
