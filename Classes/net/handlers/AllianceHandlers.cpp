// The alliance: membership, donations, shops, dungeon and lists.

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Saturate.h"
#include "net/MsgDispatch.h"
#include "net/handlers/Handlers.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"

namespace game {
namespace {

/// The second code with which an operation on a member succeeds.
constexpr int kOperationAlsoDone = -2;

UnionData& alliance() {
    return UnionData::getInstance();
}

// Grants the reply's award and names it in a message, for the handlers whose replies carry an
// award and no cost to settle.
void announceAward(const Reply& reply) {
    Hero::getInstance().addAward(reply["award"], tr("L_gxndd"), true);
}

void onCreated(const Reply& reply) {
    // The cost is optional in the reply; when it is present it is settled before the new
    // alliance's data is loaded and announced.
    if (reply.has("spend")) Hero::getInstance().spendProcess(reply["spend"], tr("L_cjlm"));
    alliance().initUnionGeneralData(reply["general"]);
    post(DispatchMsgType::UnionChanged);
}

void onJoined(const Reply& reply) {
    // This handler runs even for a reply that could not be parsed. The data is then left alone,
    // but the toast and the message still go out, since the arrival of the push itself means that
    // the player has joined.
    if (reply.parsed()) alliance().initUnionGeneralData(reply.json());
    toast(tr("L_gxjrlm"));
    post(DispatchMsgType::UnionChanged);
}

void onOwnOperation(const Reply& reply) {
    // The table lets refused replies through to this handler, because the second success code
    // would not count as ok. The codes are therefore tested here.
    if (reply.ok() || reply.code() == kOperationAlsoDone) alliance().ActUnionOperate(reply.json());
}

void onContribution(const Reply& reply) {
    settleAwardAndSpend(reply);
    alliance().countDonation(reply["useType"].asInt());
}

void onTreasureGoods(const Reply& reply) {
    alliance().initUnionTreasureShopData(reply["data"]);
    alliance().initHadChangeTreasure(reply["hadChange"]);
}

void onShopExchange(const Reply& reply) {
    const int goodsId = reply["goodsId"].asInt();
    // Of the goods exchanged, the treasure ones alone are recorded; whether an item is one comes
    // from the fixed configuration, not from the reply.
    if (GameConfigData::getInstance().getFixedUnionGoodsData(goodsId).treasure)
        alliance().recordTreasureChange(goodsId);
    announceAward(reply);
}

void onDungeonAttacked(const Reply& reply) {
    settleAwardAndSpend(reply);
    // The attack is counted here, before the two messages, so that whoever redraws on them reads
    // the new number. The addition saturates, so a count at its limit stays there instead of
    // wrapping round.
    alliance().setAttackPveTimes(saturatingAdd(alliance().getAttackPveTimes(), 1));
    post(DispatchMsgType::UnionPveMapChanged);
    post(DispatchMsgType::UnionPveOwnAttacksChanged);
}

void onDungeonAward(const Reply& reply) {
    announceAward(reply);
    // Marks the award of this chapter and level as received, using the position that the reply
    // names.
    alliance().updateCopyReceive(reply["chapter"].asInt(), reply["level"].asInt());
}

void onSharedResources(const Reply& reply) {
    // Unlike the awards that go through announceAward, this one is added without a caption.
    Hero::getInstance().addAward(reply["award"]);
    alliance().updateUnionShareResource(reply["receive"]);
}

// The two lists are announced even when refused, so that their screen stops waiting.

void onRankList(const Reply& reply) {
    if (reply.ok()) {
        alliance().setDownUnionRankList(true);
        // The list that asked for it reads the rows over the next frames.
        alliance().initUnionRankListData(reply);
    }
    post(DispatchMsgType::UnionRankListLoaded);
}

void onSearchResult(const Reply& reply) {
    // On a refusal the earlier results stay as they were, and the message below goes out all the
    // same.
    if (reply.ok()) alliance().initSearchUnionData(reply["data"]);
    post(DispatchMsgType::UnionSearchLoaded);
}

void onJoiningAward(const Reply& reply) {
    // The award is granted and recorded on success alone, but the award's button is hidden
    // whatever the answer was.
    if (reply.ok()) {
        announceAward(reply);
        Hero::getInstance().setRecUnionAward(true);
    }
    hud::setUnionAwardVisible(false);
}

using enum ReplyHandler::When;

// The middle column decides what a handler may take for granted. Under Success it can use the
// fields without looking at the code; under Parsed it has a body but must test the code itself if
// a refusal matters; under Always even the body may be unreadable. Moving an entry to a looser
// condition therefore means adding the missing tests to its handler.
constexpr ReplyHandler kHandlers[] = {
    {"createUnion", Success, onCreated},
    {"joinUnionSuccess", Always, onJoined},
    {"unionOperateMessage", Parsed, [](const Reply& push) { alliance().unionOperateMessage(push.json()); }},
    {"processUnionOperate", Parsed, onOwnOperation},
    {"beUnionOperate", Parsed, [](const Reply& push) { alliance().beUnionOperate(push.json()); }},
    {"unionContribution", Success, onContribution},
    {"unionNormalGoods", Success, [](const Reply& reply) { alliance().initUnionNormalShopData(reply["data"]); }},
    {"unionTreasureGoods", Success, onTreasureGoods},
    {"changeInUnionShop", Success, onShopExchange},
    {"unionPveData", Success, [](const Reply& reply) { alliance().initUnionPveData(reply["pve"]); }},
    {"getUnionPveMonster", Success, [](const Reply& reply) { alliance().initUnionPveMonsterData(reply["data"]); }},
    {"attackUnionPve", Success, onDungeonAttacked},
    {"recUnionPveAward", Success, onDungeonAward},
    {"recShareResource", Success, onSharedResources},
    {"getEventRecord", Success, [](const Reply& reply) { alliance().initUnionEventRecordData(reply["record"]); }},
    {"getUnionRankList", Parsed, onRankList},
    {"searchUnion", Parsed, onSearchResult},
    {"setGarrisionState", Success, [](const Reply& reply) { alliance().setRecGarrisionState(reply["state"].asInt()); }},
    {"recUnionAward", Always, onJoiningAward},
};

}  // namespace

std::span<const ReplyHandler> allianceHandlers() {
    // The span refers to an array with static lifetime, so the caller may keep it.
    return kHandlers;
}

}  // namespace game
