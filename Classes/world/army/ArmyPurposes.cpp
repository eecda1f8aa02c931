/*
 * Defines how each use of an army is checked, sent and booked. A row of `kPurposes` joins a mode
 * to its request and three functions: `vet` calls `send` now, after a confirmation or not at all,
 * `body` builds the request, and `onAccepted` brings the local models in line with the reply.
 * `purposeOf` hands out the row, and `alertArmyRefused` puts a refusal into words. The functions
 * keep no state of their own: what they change lives in shared singletons such as `Hero`,
 * `WarfareData` and `TimeController`.
 */
#include "world/army/ArmyPurposes.h"

#include <algorithm>

#include "alliance/rules/UnionDungeon.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "battle/MapData.h"
#include "battle/PlayerStrength.h"
#include "battle/Screens.h"
#include "battle/WarfareData.h"
#include "commander/genes/GeneCopyData.h"
#include "production/MonsterCreateData.h"
#include "production/rules/ProductionRules.h"
#include "shell/EnergyPurchase.h"
#include "shell/GameConfigData.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "shell/rules/AwardKey.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"
#include "world/Screens.h"

namespace game {
namespace {

using Send = ArmyPurpose::Send;

Json formOf(const Army& army) {
    return HeroTroopsData::createMonsterFormJson(army);
}

/// Offers to buy some when there is none.
bool checkEnergy() {
    // On false the pending order is not kept: agreeing to the offer opens the purchase, and the
    // army has to be sent again afterwards.
    if (Hero::getInstance().getPower() > 0) return true;
    confirm(tr("L_nlbzts"), GeneralMethod::createBuyEnergyTips);
    return false;
}

void sendAtOnce(const ArmyOrder&, const Army&, const Send& send) {
    send();
}

// Defence armies

Json defenceBody(const ArmyOrder&, const Army& army) {
    return {{"mineMonster", formOf(army)}};
}

// An army with no filled slot is turned away. A weaker one than the current defence needs the
// player's consent: against a stored power of 500, 499 asks first and 500 goes straight out.
void vetArenaDefence(const ArmyOrder&, const Army& army, const Send& send) {
    if (std::ranges::none_of(army, [](const PlayerMonsterStruct& slot) { return slot.type > 0; })) {
        alert(tr("L_mszbd"));
    } else if (getMonstersTotalPower(army) < getMonstersTotalPower(WarfareData::share().pvpArmy())) {
        confirm(tr("L_jxbc"), send);
    } else {
        send();
    }
}

void arenaDefenceSaved(const ArmyOrder&, const Army& army, const Reply&) {
    toast(tr("L_bcbdcg"));
    WarfareData::share().updataPvPArmy(army);
}

void baseDefenceSaved(const ArmyOrder&, const Army& army, const Reply&) {
    toast(tr("L_bcbdcg"));
    HeroTroopsData::getInstance().setDefendMonster(army);
}

// Marches

void atkPlayerRes(const ArmyOrder& order, const Send& send) {
    if (!checkEnergy()) return;
    TimeController& countdowns = TimeController::getInstence();
    const int vipLevel = Hero::getInstance().getVipLevel();
    const int allowed = GameConfigData::getInstance().getFixedLevelVipData(vipLevel).missionNum;
    // The new march is not in the list yet, hence `>=`: with two allowed, two running countdowns
    // refuse a third. Garrisons go through `sendAtOnce` and skip both this limit and the energy
    // check.
    if (std::ssize(countdowns.getMMissionTimeStructVec()) >= allowed) {
        return toast(tr(vipLevel == 1 ? "L_vipxdl" : "L_xjdlm"));
    }
    send();
    // With the countdown gone, `updateProtectUI` in `marchStarted` finds no shield time left and
    // hides the shield.
    if (order.aimsAtBase()) countdowns.eraseGainTime(GainType::Shield);
    closeTileDetail();
}

// Asks for consent only when the target is a base and the player's shield still has time left,
// since attacking ends it. The lambda copies `order` and `send` because the answer comes after
// this function has returned, when the references may no longer hold.
void vetMarch(const ArmyOrder& order, const Army&, const Send& send) {
    if (order.aimsAtBase() && TimeController::getInstence().getGainTime(GainType::Shield) > 0) {
        confirm(tr("L_hdsx"), [order, send] { atkPlayerRes(order, send); });
    } else {
        atkPlayerRes(order, send);
    }
}

Json marchBody(const ArmyOrder& order, const Army& army) {
    return {{"mineMonster", formOf(army)},
            {"targetX", static_cast<int>(order.targetTile.x)},
            {"targetY", static_cast<int>(order.targetTile.y)},
            {"backDirectly", order.backDirectly}};
}

// Builds on `marchBody`, so a change to the march's fields changes the garrison request as well.
// The power is the total worked out on this side.
Json garrisonBody(const ArmyOrder& order, const Army& army) {
    return marchBody(order, army).set("power", getMonstersTotalPower(army));
}

void marchStarted(const ArmyOrder& order, const Army& army, const Reply& reply) {
    // This id ties together the army, the march and the countdown stored below; all three must use
    // the same one, or later updates by id would miss a part.
    const int id = reply["id"].asInt();
    Hero::getInstance().setisReductionArmy(false);
    HeroTroopsData::getInstance().addArmy(id, army);
    MissionData::getInstance().initMarchMission(reply.json(), order.targetTile);
    // `initMarchMission` adds the march without a countdown and leaves starting it to its caller,
    // which is done here from the reply's `needTime`.
    TimeController::getInstence().marchTimePushback({id, reply["needTime"].asInt(), MarchState::Marching});
    toast(tr("L_bdcf", {{"point", fmt::format("{},{}", order.targetTile.x, order.targetTile.y)}}));
    if (order.aimsAtBase()) updateProtectUI();
}

// The story

void launchBattle(GameOverType type, const Reply& reply) {
    openLiveBattle(type, reply.json(), {tr("P_dr"), reply["armyLevel"].asInt()});
}

// The begin, completed and failed events of a stage must carry the same name to be matched, so all
// of them take it from here. Chapter 2, level 5 ends in "2-5".
std::string storyStage(const ArmyOrder& order) {
    return fmt::format("地图关卡-{}-{}", order.chapter, order.level);
}

void vetStory(const ArmyOrder& order, const Army&, const Send& send) {
    if (!checkEnergy()) return;
    send();
    host::analytics::onStageBegin(storyStage(order));
}

Json storyBody(const ArmyOrder& order, const Army& army) {
    return {{"chapter", order.chapter}, {"level", order.level}, {"mineMonster", formOf(army)}};
}

/// The whole army comes home, whatever the server lists, and then its losses are booked.
void settleStoryLosses(const Json& lose) {
    WarfareData::share().reductionSetArmy();
    MonsterCreateData& pool = MonsterCreateData::getInstance();
    // The bonus depends on the VIP level alone, so it is worked out once for all stacks.
    const float bonus = storyWoundedBonus(Hero::getInstance().getVipLevel());
    for (const MonsterStruct& lost : readArmyForm(lose)) {
        if (lost.count <= 0) continue;
        // Both calls get the same count: the lost monsters leave the pool, and the same number is
        // then offered for repair with the VIP bonus. This must follow `reductionSetArmy`, so that
        // the losses come off the army that has returned.
        pool.eraseMonster(lost.type, lost.level, lost.count);
        pool.addRepairNumber(lost.type, lost.level, lost.count, bonus);
    }
}

void bookStoryVictory(const ArmyOrder& order, const Reply& reply) {
    Hero& hero = Hero::getInstance();
    const int exp = reply["award"]["Exp"].asInt();
    const int prestige = reply["award"]["Prestige"].asInt();
    hero.setLevelCurExp(saturatingAdd(hero.getLevelCurExp(), exp), true);
    hero.setPrestigeExp(saturatingAdd(hero.getPrestigeExp(), prestige), true);
    // Nothing else tells the backpack of a drop before the next login.
    for (const Json::Member& drop : reply["award"].members()) {
        // The award also lists Exp and Prestige, which are booked above and passed over here by
        // the kind check. `updateMaterial` takes the item before its type, hence `second` before
        // `first`, and the closing `true` marks a gain, where `allianceDungeonFought` passes
        // `false` for an item used up.
        const AwardKey key = AwardKey::parse(drop.key);
        if (key.kind == AwardKey::Kind::Goods) hero.updateMaterial(key.second, key.first, drop.value.asInt(), true);
    }

    MapData& story = MapData::getInstance();
    story.setawardExp(exp);
    story.setawardPrestige(prestige);
    story.recordVictory(order.chapter, order.level, reply["star"].asInt());
    // Comes after `recordVictory`, so that the refreshed chapter can show the new result.
    refreshStoryChapter(order.chapter);
    host::analytics::onStageCompleted(storyStage(order));
}

void storyFought(const ArmyOrder& order, const Army&, const Reply& reply) {
    Hero& hero = Hero::getInstance();
    hero.setPower(saturatingSubtract(hero.getPower(), reply["spend"].asInt()));
    settleStoryLosses(reply["lose"]);

    // The energy and the losses above are booked whatever the outcome. Only a value of 1 brings
    // the award; any other is reported as a failed stage.
    const int win = reply["win"].asInt();
    MapData::getInstance().setfightWin(win);
    if (win == 1) {
        bookStoryVictory(order, reply);
    } else {
        host::analytics::onStageFailed(storyStage(order), "打不过");
    }
    refreshLevelMap();
    launchBattle(GameOverType::Story, reply);
    NewbieGuideManager::removeCurrentNewGuide();
}

// The dungeons

void vetGeneDungeon(const ArmyOrder& order, const Army&, const Send& send) {
    send();
    host::analytics::onStageBegin(fmt::format("基因关卡-{}", order.level));
}

Json geneDungeonBody(const ArmyOrder& order, const Army& army) {
    return {{"level", order.level}, {"mineMonster", formOf(army)}};
}

void geneDungeonFought(const ArmyOrder& order, const Army&, const Reply& reply) {
    launchBattle(GameOverType::GeneCopy, reply);
    GeneCopyData::getInstance().updateAtkJsonData(reply.json(), order.level);
    Hero& hero = Hero::getInstance();
    // A reply without `spendPower` leaves the energy as it is.
    if (reply.has("spendPower")) hero.setPower(saturatingSubtract(hero.getPower(), reply["spendPower"].asInt()));
}

Json allianceDungeonBody(const ArmyOrder& order, const Army& army) {
    // Extends the story's body, so fields added to `storyBody` reach this request too.
    return storyBody(order, army).set("useGoodsA", order.useGoodsA).set("useGoodsB", order.useGoodsB);
}

void allianceDungeonFought(const ArmyOrder& order, const Army&, const Reply& reply) {
    // The items are taken off by what the order asked for, one of each, not by the reply. Unlike
    // `storyFought`, neither dungeon handler books monster losses.
    if (order.useGoodsA) Hero::getInstance().updateMaterial(kUnionPveGoodsA, kUnionPveGoodsType, 1, false);
    if (order.useGoodsB) Hero::getInstance().updateMaterial(kUnionPveGoodsB, kUnionPveGoodsType, 1, false);
    launchBattle(GameOverType::UnionCopy, reply);
}

using Kind = ArmyPurpose::Kind;
using Request = SocketRequestType;

// clang-format off
constexpr ArmyPurpose kPurposes[] = {
    {ForceType::BaseDefence,     Kind::Save,  Request::SetDefendArmy,    "L_bc",   "L_bsbdfy",
     sendAtOnce,      defenceBody,         baseDefenceSaved},
    {ForceType::ArenaDefence,    Kind::Save,  Request::SetPvpArmy,       "L_bc",   "",
     vetArenaDefence, defenceBody,         arenaDefenceSaved},
    {ForceType::March,           Kind::March, Request::OccupiedResource, "L_jg",   "",
     vetMarch,        marchBody,           marchStarted},
    {ForceType::Garrison,        Kind::March, Request::UnionGarrision,   "L_zjun", "",
     sendAtOnce,      garrisonBody,        marchStarted},
    {ForceType::Story,           Kind::Fight, Request::AttackPve,        "L_jg",   "L_tips_1",
     vetStory,        storyBody,           storyFought},
    {ForceType::GeneDungeon,     Kind::Fight, Request::AttackGeneCopy,   "L_jg",   "",
     vetGeneDungeon,  geneDungeonBody,     geneDungeonFought},
    {ForceType::AllianceDungeon, Kind::Fight, Request::AttackUnionPve,   "L_jg",   "",
     sendAtOnce,      allianceDungeonBody, allianceDungeonFought},
};
// clang-format on

std::string_view refusalKey(ForceType mode, int code) {
    // Codes 1 and 3 depend on the mode. Code 1 has a text of its own only in the alliance dungeon;
    // elsewhere the key is empty and `alertArmyRefused` shows the number instead.
    const bool inDungeon = mode == ForceType::AllianceDungeon;
    switch (code) {
        case 1: return inDungeon ? "L_qxbz" : "";
        case 2: return "L_bcbdsb";
        case 3: return inDungeon ? "L_Uniongkbgd" : "L_wjybz";
        case 4: return "L_zfrwts";
        default: return "";
    }
}

}  // namespace

const ArmyPurpose& purposeOf(ForceType mode) {
    const auto* purpose = std::ranges::find(kPurposes, mode, &ArmyPurpose::mode);
    // The fallback is whichever row stands first, so the base's defence must stay at the top of
    // the table.
    return purpose == std::end(kPurposes) ? kPurposes[0] : *purpose;
}

void alertArmyRefused(ForceType mode, int code) {
    const std::string_view key = refusalKey(mode, code);
    if (key.empty()) return alertErrorCode(code, kErrorCodeColon);
    alert(tr(key));
}

}  // namespace game
