#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

// The vocabulary that the client and the game server share; docs/protocol.md describes how it is spoken.
namespace game {

/// The game server's commands. An enumerator is its command's name, capitalised.
enum class SocketRequestType {
    Authorization = 1,
    Keepalive = 2,
    ReceivePower = 3,
    BindAccountWithEmail = 4,
    ModifyPassword = 5,
    TestOnly = 6,
    BuildUpgrade = 7,
    PropsCreate = 8,
    Research = 9,
    MonsterCreate = 10,
    MonsterUpgrade = 11,
    CancelCreate = 12,
    CompleteCreate = 13,
    Chat = 14,
    SendEmail = 15,
    GetEmailList = 16,
    GetSendEmailList = 17,
    GetReportList = 18,
    ReadEmail = 19,
    DeleteEmail = 20,
    ClearAllEmail = 21,
    BattleData = 22,
    WorldMapRegion = 23,
    UpgradeSkill = 24,
    ResetSkill = 25,
    OccupiedResource = 26,
    MissionBack = 27,
    CheckTarget = 28,
    CompleteMissionGoto = 29,
    CompleteMissionBack = 30,
    GetGeneSys = 31,
    GeneUpgrade = 32,
    GeneAlter = 33,
    GeneEquipe = 34,
    GeneUnload = 35,
    GeneBreakDown = 36,
    GeneBreakDownBatch = 37,
    GeneCompose = 38,
    ChipBreakDown = 39,
    ChipBreakDownBatch = 40,
    GetPvpData = 41,
    SetPvpArmy = 42,
    GetPvpBoardData = 43,
    ChallengeInPvp = 44,
    ChallengeRecord = 45,
    ReadChallengeRecord = 46,
    DeleteChallengeRecord = 47,
    BuyGoods = 48,
    UseGoods = 49,
    BuyAndUseGoods = 50,
    SearchPlayer = 51,
    AddFriend = 52,
    RemoveFriend = 53,
    Registration = 54,
    RecRegisAward = 55,
    GetChapterProgress = 56,
    GetPveBattleInfo = 57,
    AttackPve = 58,
    ReceivePveAward = 59,
    RepairMonster = 60,
    SetDefendArmy = 61,
    ReceiveDailyAward = 62,
    AttackGeneCopy = 63,
    ReceivePlanAward = 64,
    BattlePowerRank = 65,
    PveStarRank = 66,
    MoveBase = 67,
    SetHeroName = 68,
    ExchangePrestige = 69,
    ChangeName = 70,
    RecSevenDayAward = 71,
    ReceiveGrowthPlan = 72,
    RemoveBuilding = 73,
    DrawAwardRandom = 74,
    GetActRankData = 75,
    ReceiveMasterRoad = 76,
    RecActCreateMonster = 77,
    RecActRecharge = 78,
    ExploreInAct = 79,
    RecMailAward = 80,
    CreateUnion = 81,
    ApplyJoinUnion = 82,
    ProcessUnionApply = 83,
    ProcessUnionOperate = 84,
    UnionEdit = 85,
    EditSignature = 86,
    SendUnionEmail = 87,
    UnionContribution = 88,
    ChangeInUnionShop = 89,
    GetUnionPveMonster = 90,
    AttackUnionPve = 91,
    RecUnionPveAward = 92,
    UnionGarrision = 93,
    OperateGarrision = 94,
    SearchUnion = 95,
    SetGarrisionState = 96,
    GameOperate = 97,
};

/// The sub-operations of `SocketRequestType::GameOperate`, sent as its member "type". An enumerator is the name that
/// the server answers under, capitalised; the two that have none are answered as "gameOperate".
enum class GameOperateType {
    ClearPvpCD = 1,
    IncreasePvp = 2,
    RecPvpAward = 3,
    UpgradeCaptain = 4,
    BuyBuildSeat = 5,
    GetMedalsRank = 6,
    GetFriends = 7,
    GetPveProgress = 8,
    GeneComposeBatch = 9,
    WorldChatRecord = 10,
    BuyPower = 11,
    UpdateAllData = 12,
    DailyMisProgress = 13,
    GeneCopyProgress = 14,
    ResetGeneCopy = 15,
    WipeOutGeneCopy = 16,
    PlanMissionProgress = 17,
    MonsterAddData = 18,
    LuckyDrawNormal = 19,
    LuckyDrawSuper = 20,
    BuyGrowthPlan = 21,
    RecReinforce = 22,
    RecMonthCard = 23,
    ReceiveBestKing = 24,
    ReceivePveRank = 25,
    CreateMonsterRecord = 26,
    PrologueBattleOver = 27,
    NewbieGuideClosed = 28,
    GoldWish = 29,
    GoldWishRecord = 30,
    ExploreConfig = 31,
    UnionNormalGoods = 32,
    UnionTreasureGoods = 33,
    UnionPveData = 34,
    RecShareResource = 35,
    GetEventRecord = 36,
    GetUnionRankList = 37,
    RecUnionAward = 38,
};

/// The "backCode" of a reply that reports success.
constexpr int kBackCodeSuccess = -1;
/// What stands before a name in the key of every reply and push.
constexpr std::string_view kReplyKeyPrefix = "cmd=>";
/// The name under which a request goes out when it has none.
constexpr std::string_view kUnknownCommand = "NULL";

/// `kUnknownCommand` for a value outside the enumeration.
std::string_view commandName(SocketRequestType type);
/// "gameOperate" for a sub-operation without a name of its own.
std::string_view operationName(GameOperateType type);
/// The name that a request is answered under: its command's, or for "gameOperate" that of its sub-operation.
std::string_view replyName(std::string_view command, const engine::Json& body);
/// "cmd=>" and the name.
std::string replyKey(std::string_view name);

}  // namespace game
