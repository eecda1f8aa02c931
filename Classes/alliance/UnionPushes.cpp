// The half of UnionData that follows what the server announces.

#include <algorithm>

#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "net/MsgDispatch.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"
#include "world/rules/Army.h"

namespace game {
namespace {

// Limits the stored list, not unionEventCount_.
constexpr std::size_t kEventLogLength = 30;

// Takes a change, not a new total. onRunningValues passes members that may be absent and relies on
// those reading as 0.
void increase(int& value, const Json& by) {
    value = saturatingAdd(value, by.asInt());
}

bool hasAll(const Json& push, std::initializer_list<std::string_view> members) {
    // A member that is present but null counts as missing.
    return std::ranges::none_of(members, [&](std::string_view member) { return push[member].isNull(); });
}

/// Each part of the running values is optional, but needs its companions.
bool areRunningValuesComplete(const Json& push) {
    // The checks follow the branches of onRunningValues: chapter comes before shareResource, and
    // that before eventType. A push with both chapter and eventType is judged by its chapter
    // members alone, because the event would not be applied either.
    if (push.has("tecType") && !hasAll(push, {"tecExp"})) return false;
    if (push.has("shopGoods") && !push["shopGoods"].isArray()) return false;
    if (push.has("chapter")) {
        const bool unlockIsComplete = !push.has("unLockChapter") || hasAll(push, {"unLockChapter", "unLockLevel"});
        return hasAll(push, {"level", "pass"}) && push["pveRemain"].isArray() && unlockIsComplete;
    }
    if (push.has("shareResource")) return hasAll(push, {"shareHero"});
    return !push.has("eventType") || hasAll(push, {"id", "content", "time"});
}

bool isComplete(UnionPushType type, const Json& push) {
    switch (type) {
        case UnionPushType::Joined: return hasAll(push, {"id", "name", "level", "power", "lastLogin"});
        case UnionPushType::Applied: return hasAll(push, {"id", "name", "level", "power"});
        case UnionPushType::LeaderChanged: return hasAll(push, {"old", "new", "newName"});
        case UnionPushType::DeputyReplaced: return hasAll(push, {"old", "new"});
        case UnionPushType::Left:
        case UnionPushType::Promoted:
        case UnionPushType::Dismissed: return hasAll(push, {"id"});
        case UnionPushType::Contribution:
            // A push without a number is valid, as it may carry just the member's activity; a
            // number needs "increase" to say which way it goes.
            return hasAll(push, {"id"}) && (!push.has("number") || hasAll(push, {"increase"}));
        // onSettings reads positions 0 to 4.
        case UnionPushType::Settings: return push["data"].items().size() >= 5;
        case UnionPushType::Signature: return hasAll(push, {"id", "signature"});
        case UnionPushType::RunningValues: return areRunningValuesComplete(push);
        // An application removal may lack its id, and the two resets need no members. Unknown
        // types also pass, but then match no case in unionOperateMessage.
        default: return true;
    }
}

void addPlayer(std::vector<UnionPlayerStruct>& players, const Json& push) {
    const int id = push["id"].asInt();
    // A repeated push adds no second entry, and the values already stored stay. Lookups by id stop
    // at the first match, so a duplicate would never be updated.
    if (std::ranges::find(players, id, &UnionPlayerStruct::id) != players.end()) return;
    players.push_back({.id = id,
                       .name = push["name"].asString(),
                       .level = push["level"].asInt(),
                       .power = push["power"].asInt(),
                       .offlineMinutes = push["lastLogin"].asInt()});
}

void removePlayer(std::vector<UnionPlayerStruct>& players, int id) {
    std::erase_if(players, [id](const UnionPlayerStruct& player) { return player.id == id; });
}

/// A stage as it is before anyone has attacked it.
UnionPveStruct freshStage(int chapter, int level) {
    UnionPveStruct stage{chapter, level, GameConfigData::getInstance().getFixedUnionCopyData(chapter, level).monsters};
    // Brings the configured enemies to one entry per army slot. The list is therefore not empty
    // even if the configuration names none, and knowsPveMonsters takes the stage as known.
    stage.monsters.resize(kArmySlots);
    return stage;
}

}  // namespace

void UnionData::unionOperateMessage(const Json& push) {
    const auto type = static_cast<UnionPushType>(push["type"].asInt());
    // Checked before any handler runs, so an incomplete push cannot leave half of its changes
    // behind. The handlers read their required members without testing them again.
    if (!isComplete(type, push)) return;
    switch (type) {
        case UnionPushType::Joined: onJoined(push); break;
        case UnionPushType::Applied: onApplied(push); break;
        case UnionPushType::LeaderChanged: onLeaderChanged(push); break;
        case UnionPushType::DeputyReplaced: handOver(push, UnionDuty::DeputyLeader); break;
        case UnionPushType::Left: onLeft(push); break;
        case UnionPushType::Promoted: assignDuty(push["id"].asInt(), UnionDuty::DeputyLeader); break;
        case UnionPushType::Dismissed: assignDuty(push["id"].asInt(), UnionDuty::Member); break;
        case UnionPushType::Contribution: onContribution(push); break;
        case UnionPushType::Settings: onSettings(push["data"]); break;
        case UnionPushType::Signature: onSignature(push); break;
        case UnionPushType::ApplicationRemoved: onApplicationRemoved(push); break;
        case UnionPushType::RunningValues: onRunningValues(push); break;
        case UnionPushType::DailyReset: onDailyReset(); break;
        case UnionPushType::RankingReset: onRankingReset(); break;
    }
}

void UnionData::onJoined(const Json& push) {
    addPlayer(members_, push);
    // An accepted applicant would otherwise stay in both lists. For a player who had not applied
    // this does nothing.
    removePlayer(applicants_, push["id"].asInt());
    post(DispatchMsgType::UnionMembersChanged);
}

void UnionData::onLeft(const Json& push) {
    removePlayer(members_, push["id"].asInt());
    post(DispatchMsgType::UnionMembersChanged);
}

void UnionData::onApplied(const Json& push) {
    addPlayer(applicants_, push);
    post(DispatchMsgType::UnionApplicationsChanged);
}

void UnionData::onApplicationRemoved(const Json& push) {
    if (push.has("id")) {
        removePlayer(applicants_, push["id"].asInt());
    } else {
        // Without an id the push withdraws all applications at once.
        applicants_.clear();
    }
    post(DispatchMsgType::UnionApplicationsChanged);
}

void UnionData::onLeaderChanged(const Json& push) {
    // The name comes from the push, so the alliance's record is right even if the new leader is
    // not in the roster.
    own_.leaderName = push["newName"].asString();
    handOver(push, UnionDuty::Leader);
}

void UnionData::handOver(const Json& push, UnionDuty duty) {
    // The old holder steps down first. Should both ids be the same, that player still ends with
    // the duty; in the reverse order they would end as a plain member.
    assignDuty(push["old"].asInt(), UnionDuty::Member);
    assignDuty(push["new"].asInt(), duty);
}

void UnionData::assignDuty(int memberId, UnionDuty duty) {
    if (UnionPlayerStruct* member = findMember(memberId)) member->duty = duty;
    // Posted even when the id is not in the roster, so handOver posts twice.
    post(DispatchMsgType::UnionDutiesChanged);
}

void UnionData::onContribution(const Json& push) {
    if (UnionPlayerStruct* member = findMember(push["id"].asInt())) {
        // Gains raise both the balance and the ranking figure, while spending lowers the balance
        // alone. From 100 and 40, a gain of 20 gives 120 and 60; spending 50 then leaves 70 and
        // 60.
        if (push["increase"].asBool()) {
            increase(member->contribution, push["number"]);
            increase(member->rankingContribution, push["number"]);
        } else {
            member->contribution = saturatingSubtract(member->contribution, push["number"].asInt());
        }
        // Activity is added whichever way the contribution went.
        increase(member->dailyActive, push["active"]);
    }
    post(DispatchMsgType::UnionTechChanged);
}

void UnionData::onSettings(const Json& settings) {
    own_.joinType = settings[0].asInt();
    own_.levelLimit = settings[1].asInt();
    own_.powerLimit = settings[2].asInt64();
    own_.oath = settings[3].asString();
    own_.notice = settings[4].asString();
    // Whoever changed them, and whether this news comes before or after the editor's own reply.
    post(DispatchMsgType::UnionSettingsSaved);
}

void UnionData::onSignature(const Json& push) {
    // Nothing is posted, so a screen shows the new signature when it next reads the member.
    if (UnionPlayerStruct* member = findMember(push["id"].asInt())) member->signature = push["signature"].asString();
}

void UnionData::onRunningValues(const Json& push) {
    // These members are amounts to add, and one push may carry several of them together with a
    // technology, a purchase and new treasures. The last three parts, from chapter on, exclude one
    // another.
    increase(own_.activityExp, push["active"]);
    increase(own_.active1, push["getActive_1"]);
    increase(own_.active2, push["getActive_2"]);
    increase(own_.active3, push["getActive_3"]);
    increase(own_.active4, push["getActive_4"]);
    increase(own_.gold, push["gold"]);
    if (push.has("tecType")) {
        increaseUnionTecExp(push["tecType"].asInt(), push["tecExp"].asInt());
        post(DispatchMsgType::UnionTechChanged);
    }
    // The purchase is counted before new treasures replace the list; the other way round it could
    // be charged to the new offer.
    if (push.has("goodsId")) onGoodsBought(push["goodsId"].asInt());
    if (push.has("shopGoods")) onTreasuresOffered(push["shopGoods"]);

    if (push.has("chapter")) {
        onStageFought(push);
    } else if (push.has("shareResource")) {
        onResourcesShared(push);
    } else if (push.has("eventType")) {
        onEvent(push);
    }
}

void UnionData::onGoodsBought(int goodsId) {
    // The push does not name the shop, so the goods' configuration decides. If that shop has not
    // been downloaded there is no entry to count on, yet the change is posted.
    const bool treasure = GameConfigData::getInstance().getFixedUnionGoodsData(goodsId).treasure;
    auto& shop = treasure ? treasureShop_ : normalShop_;
    const auto entry = std::ranges::find(shop, goodsId, &UnionShopSaleStruct::goodsId);
    if (entry != shop.end()) increase(entry->count, 1);
    post(treasure ? DispatchMsgType::UnionTreasureChanged : DispatchMsgType::UnionGoodsChanged);
}

void UnionData::onTreasuresOffered(const Json& goodsIds) {
    treasureShop_.clear();
    for (const Json& id : goodsIds.items()) treasureShop_.push_back({id.asInt(), 0});
    post(DispatchMsgType::UnionTreasureChanged);
}

void UnionData::onStageFought(const Json& push) {
    if (UnionPveStruct* stage = findStage(push["chapter"].asInt(), push["level"].asInt())) {
        stage->passed = push["pass"].asBool();
        const ArmyForm standing = readArmyForm(push["pveRemain"]);
        // The push brings what still stands after the fight, so it replaces the stored enemies
        // instead of being subtracted from them.
        stage->monsters.assign(standing.begin(), standing.end());
    }
    if (push.has("unLockChapter")) {
        const int chapter = push["unLockChapter"].asInt();
        const int level = push["unLockLevel"].asInt();
        // A stage already open is left alone, since a fresh one would be a duplicate. The pointer
        // found above is out of scope by now, which matters because push_back may move the stages.
        if (!findStage(chapter, level)) stages_.push_back(freshStage(chapter, level));
    }
    post(DispatchMsgType::UnionPveAttacksChanged);
    post(DispatchMsgType::UnionPveMapChanged);
}

void UnionData::onResourcesShared(const Json& push) {
    // The one who shared gets no part of it, though the push reaches them too.
    if (push["shareHero"].asInt() == Hero::getInstance().getHeroNumber()) return;
    for (const auto& [code, amount] : push["shareResource"].members()) {
        // Shares add up until updateUnionShareResource moves them to those received: 500 waiting
        // and 300 more make 800.
        if (const auto resource = toResourceType(myConvert<int>(code))) increase(shareToReceive_[*resource], amount);
    }
}

void UnionData::onEvent(const Json& push) {
    if (unionEventCount_ < 0) return;  // The download will bring it.
    ++unionEventCount_;
    const int type = push["eventType"].asInt();
    eventLog_.insert(
        eventLog_.begin(),
        {push["id"].asInt(), type, getUnionEventContent(type, push["content"].asString()), push["time"].asString()});
    // The newest event is in front, so the oldest drops out. With 30 stored, one more leaves 30 in
    // the list while unionEventCount_ goes on to 31.
    if (eventLog_.size() > kEventLogLength) eventLog_.pop_back();
}

void UnionData::onDailyReset() {
    resetDailyCounters();
    // The entries stay and only their counts restart, as later purchases need them. The treasure
    // shop and the exchanged treasures are not touched.
    for (UnionShopSaleStruct& entry : normalShop_) entry.count = 0;
    for (UnionPlayerStruct& member : members_) member.dailyActive = 0;
    // Open stages stay open, but their enemies return and the passed and received marks are lost.
    for (UnionPveStruct& stage : stages_) stage = freshStage(stage.chapter, stage.level);
    own_.activityExp = decayedActivityExp(own_.activityExp);
    own_.active1 = own_.active2 = own_.active3 = own_.active4 = 0;
    post(DispatchMsgType::UnionGoodsChanged);
    post(DispatchMsgType::UnionTechChanged);
}

void UnionData::onRankingReset() {
    // The contribution balance stays; only the ranking figure restarts.
    for (UnionPlayerStruct& member : members_) member.rankingContribution = 0;
}

void UnionData::beUnionOperate(const Json& push) {
    switch (static_cast<UnionNoticeType>(push["type"].asInt())) {
        case UnionNoticeType::MadeLeader:
            post(DispatchMsgType::UnionOperatedOn);
            toast(tr("L_btswlx"));
            break;
        case UnionNoticeType::Expelled:
            // Cleared before the post, so that listeners already find hasUnion false.
            clearUnionData();
            post(DispatchMsgType::UnionChanged);
            alert(tr("L_btclm"));
            break;
        case UnionNoticeType::Promoted: toast(tr("L_btsflx")); break;
        case UnionNoticeType::Dismissed: toast(tr("L_jzwty")); break;
    }
}

void UnionData::ActUnionOperate(const Json& reply) {
    switch (static_cast<UnionOperateType>(reply["type"].asInt())) {
        // No duty is changed here; pushes handled by unionOperateMessage do that through
        // assignDuty. The same holds for TakeDeputySeat.
        case UnionOperateType::Transfer: post(DispatchMsgType::UnionOperatedOn); break;
        case UnionOperateType::Quit:
            clearUnionData();
            post(DispatchMsgType::UnionChanged);
            break;
        case UnionOperateType::TakeDeputySeat: post(DispatchMsgType::UnionOperateSucceeded); break;
        default: break;
    }
}

}  // namespace game
