// The alliance dungeon. A stage stays open once the one before it has fallen, but its enemies and its chest are back
// every day. The attackers lose no monsters.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "alliance/rules/UnionDungeon.h"
#include "sandbox/Facts.h"
#include "sandbox/alliance/Activity.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/alliance/Technologies.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "shell/rules/Goods.h"

namespace sandbox {
namespace {

constexpr int kNotAllowed = 1;
constexpr int kBadArmy = 2;
// Shares the number 3 with kAlreadyOpened without a clash: attack answers with this one and
// openChest with the other, so the request tells them apart.
constexpr int kAlreadyCleared = 3;
constexpr int kAlreadyOpened = 3;

// Stage numbers run from 1 to this. bookFight and advance both keep openStages within it.
constexpr int kStages = kUnionPveChapters * kUnionPveStagesPerChapter;
// For each step of a stage's number.
constexpr int kAttackExp = 20;
constexpr int kClearingFunds = 10;
constexpr int kClearingActivity = 2;
constexpr int kChestResources = 5000;

using Stage = UnionPveStage;

// Kept in the alliance's lasting state, while Campaign belongs to the day, so a new day brings the
// enemies back without closing a stage. openStages is the highest stage number that may be
// attacked.
struct Progress {
    int openStages = 1;
};

/// An alliance's day in the dungeon, by stage number.
struct Campaign {
    /// Of the stages that were attacked.
    std::map<int, ArmyForm> survivors;
    /// The ids of the members who have opened each chest.
    std::map<int, std::set<int>> opened;
};

UnionCopyStruct configOf(const Alliance& alliance, Stage stage) {
    return configTables(alliance.world()).getFixedUnionCopyData(stage.chapter, stage.level);
}

// A stage attacked today has what the last fight left, an untouched one the configured army. A
// stage that was wiped out keeps its entry with no monsters in it, so it does not fall back to the
// configuration.
ArmyForm enemiesOf(Alliance& alliance, Stage stage) {
    const auto& survivors = alliance.today<Campaign>().survivors;
    if (const auto left = survivors.find(stage.number()); left != survivors.end()) return left->second;
    std::vector<MonsterStruct> configured = configOf(alliance, stage).monsters;
    // Brings the list to exactly kArmySlots entries before the copy, which writes as many as it is
    // given: a longer list would run past the end of the army, and a shorter one would leave slots
    // unwritten.
    configured.resize(kArmySlots);
    ArmyForm army;
    std::ranges::copy(configured, army.begin());
    return army;
}

// Read off the enemies rather than stored as a flag, so it can't disagree with the survivors that
// bookFight keeps.
bool isCleared(Alliance& alliance, Stage stage) {
    return !hasMonsters(enemiesOf(alliance, stage));
}

/// The stage that a request names, if it is open.
std::optional<Stage> openStage(Alliance& alliance, const Json& body) {
    const auto chapter = body["chapter"].asIntIn(1, kUnionPveChapters);
    const auto level = body["level"].asIntIn(1, kUnionPveStagesPerChapter);
    // The range checks stand first because the stage number is computed from both values, and an
    // empty optional must not be read.
    if (!chapter || !level || unionPveStageNumber(*chapter, *level) > alliance.state<Progress>().openStages) return {};
    return Stage{*chapter, *level};
}

Json listStages(Player& player, const Json&) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    Json rows = Json::array();
    for (int number = 1; number <= alliance->state<Progress>().openStages; ++number) {
        const Stage stage = Stage::numbered(number);
        // openChest files the id of the Member record, so this lookup relies on heroNumber giving
        // the same id. Indexing a chest that nobody has opened adds an empty set, which reads as
        // not received.
        const bool received = alliance->today<Campaign>().opened[number].contains(heroNumber(player));
        rows.push(Json::array({stage.chapter, stage.level, isCleared(*alliance, stage) ? 1 : 0, received ? 1 : 0}));
    }
    return {{"pve", rows}};
}

Json listEnemies(Player& player, const Json& body) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    Json rows = Json::array();
    for (int number = 1; number <= alliance->state<Progress>().openStages; ++number) {
        const Stage stage = Stage::numbered(number);
        if (stage.chapter != body["chapter"].asInt()) continue;
        Json row = Json::array({stage.chapter, stage.level});
        // Empty slots get a text too, so the position in the row tells the slot. Type 3, level 2
        // and 50 monsters give "3-2-50".
        for (const MonsterStruct& slot : enemiesOf(*alliance, stage))
            row.push(fmt::format("{}-{}-{}", slot.type, slot.level, slot.count));
        rows.push(row);
    }
    return {{"data", rows}};
}

/// Keeps what is left of a stage's enemies and tells everyone, opening the next stage when none are.
void bookFight(Alliance& alliance, Stage stage, const ArmyForm& survivors) {
    // Stored even when no monsters remain, as that entry is what makes isCleared true afterwards.
    alliance.today<Campaign>().survivors[stage.number()] = survivors;
    const bool cleared = !hasMonsters(survivors);
    Json push{{"chapter", stage.chapter},
              {"level", stage.level},
              {"pass", cleared ? 1 : 0},
              {"pveRemain", armyFormJson(survivors)}};
    // The reference lets ++open below write to the alliance's progress. With 5 stages open,
    // clearing stage 5 opens the sixth, while clearing stage 3 again on a later day opens nothing.
    // The last stage has no successor.
    if (int& open = alliance.state<Progress>().openStages; cleared && stage.number() == open && open < kStages) {
        const Stage next = Stage::numbered(++open);
        push.merge({{"unLockChapter", next.chapter}, {"unLockLevel", next.level}});
    }
    alliance.announce(UnionPushType::RunningValues, push, Timing::AfterReply);
}

// The amounts grow with the stage number: stage 7 brings 70 funds, 14 activity and 7 experience
// for kUnionLevelTech. The push carries these gains, not the new totals.
void rewardAlliance(Alliance& alliance, int stageNumber, const std::string& victor) {
    const int funds = kClearingFunds * stageNumber;
    const int activity = kClearingActivity * stageNumber;
    alliance.record.gold += funds;
    alliance.record.activityExp += activity;
    alliance.announce(UnionPushType::RunningValues, {{"gold", funds}, {"active", activity}}, Timing::AfterReply);
    addTechExp(alliance, kUnionLevelTech, stageNumber);
    alliance.log(UnionEventType::StageCleared,
                 {victor, std::to_string(stageNumber), std::to_string(funds), std::to_string(activity)});
}

// One piece of each good that the request switches on. With neither, the price is an empty object,
// which attack still hands to pay.
Json priceOfGoods(const Json& body) {
    Json price = Json::object();
    if (body["useGoodsA"].asBool()) price.set(goodsKey(kUnionPveGoodsType, kUnionPveGoodsA), 1);
    if (body["useGoodsB"].asBool()) price.set(goodsKey(kUnionPveGoodsType, kUnionPveGoodsB), 1);
    return price;
}

// The two goods take effect in different places: B adds its configured propertyA to the player's
// damage factor, and A is passed to fight as an option. The enemies are read here, so this has to
// run before bookFight overwrites them.
FightResult fightStage(Player& player, Stage stage, const Json& body) {
    Combatant mine = combatantOf(player, readArmyForm(body["mineMonster"]));
    if (body["useGoodsB"].asBool())
        mine.damageFactor +=
            static_cast<float>(configTables(player).getFixedGoodData(kUnionPveGoodsType, kUnionPveGoodsB).propertyA);
    return fight(mine, wildCombatant(player.world(), enemiesOf(*allianceOf(player), stage)), player.random().next(),
                 {.useGoodsA = body["useGoodsA"].asBool()});
}

Json attack(Player& player, const Json& body) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    const auto stage = openStage(*alliance, body);
    // A reference into the player's record, so that the increment below counts. The limit is on
    // fights, won or lost.
    int& attacks = player.state<PersonalRecord>().today.dungeonAttacks;
    if (!stage || attacks >= unionPveDailyAttacks(vipPrivileges(player).unionPveTimes)) return refuse(kNotAllowed);
    if (isCleared(*alliance, *stage)) return refuse(kAlreadyCleared);
    // Paying is the last check, and is reached only if the army can take the field, so a refused
    // attack costs no goods.
    if (!canField(player, readArmyForm(body["mineMonster"])) || !pay(player, priceOfGoods(body)))
        return refuse(kBadArmy);

    ++attacks;
    const int number = stage->number();
    const FightResult result = fightStage(player, *stage, body);
    Member& member = *membershipOf(player);
    bookFight(*alliance, *stage, result.enemy.survivors);
    recordDeed(*alliance, member, ActivityDeed::DungeonAttack);
    // Experience comes with defeat as well. Stage 7 gives 140 Exp, and a victory adds 7 UnionTec
    // and 7 Gold.
    Json award{{"Exp", kAttackExp * number}};
    if (result.won) {
        rewardAlliance(*alliance, number, member.name);
        award.merge({{"UnionTec", number}, {"Gold", number}});
    }
    player.emit(FightEnded{FightEnded::Kind::AllianceDungeon, result.won});
    // The client takes the used goods out of its backpack by itself, so nothing is named as spent.
    return {{"win", result.won ? 1 : 0},     {"star", result.stars},
            {"armyLevel", number},           {"battleData", result.document.toJson()},
            {"award", grant(player, award)}, {"spend", Json::object()}};
}

Json openChest(Player& player, const Json& body) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return refuse(kNoMember);
    Member& member = *membershipOf(player);
    const auto stage = openStage(*alliance, body);
    // The contribution is a threshold and is not spent; opening the chest even adds to it below.
    if (!stage || !isCleared(*alliance, *stage) ||
        member.contribution < unionPveChestContribution(stage->chapter, stage->level)) {
        return refuse(kNotAllowed);
    }
    // The insertion both tests and books the opening, as second is false for an id already in the
    // set. It follows the other refusals, so that a member turned away by them can still open the
    // chest later.
    if (!alliance->today<Campaign>().opened[stage->number()].insert(member.id).second) return refuse(kAlreadyOpened);

    const auto contribution = static_cast<float>(configOf(*alliance, *stage).last);
    // The cast drops the fraction: 50 with a bonus of 0.25 is 62.5 and adds 62.
    alliance->addContribution(member, static_cast<int>(contribution * (1 + techBonus(*alliance, Tech::Spoils))));
    // Multiplies before dividing, so that whole numbers don't lose the percentage. Stage 3 with a
    // bonus of 10 gives 5000 * 3 * 110 / 100 = 16500 of each of the three resources.
    const int amount = kChestResources * stage->number() * (100 + chestBonusPercent(*alliance)) / 100;
    return {{"chapter", stage->chapter},
            {"level", stage->level},
            {"award", grant(player, awardOf(ResourcesData{amount, amount, amount}))}};
}

/// The others have cleared so many stages today, and worn down the next.
void advance(Alliance& alliance, int cleared) {
    // Empties the day first, the opened chests included. Otherwise enemiesOf below would return
    // armies that are already worn down, and a second call would quarter them again.
    Campaign& campaign = alliance.today<Campaign>() = {};
    // Three cleared stages leave 4 open. The clamp matters when all are cleared, as there is no
    // stage after the last.
    const int next = alliance.state<Progress>().openStages = std::clamp(cleared + 1, 1, kStages);
    for (int number = 1; number <= next; ++number) {
        ArmyForm army = enemiesOf(alliance, Stage::numbered(number));
        // Whole-number division, so 10 monsters become 2 and fewer than 4 become none.
        for (MonsterStruct& slot : army) slot.count = number <= cleared ? 0 : slot.count / 4;
        campaign.survivors[number] = army;
    }
}

}  // namespace

void installDungeon(Registry& registry) {
    registry.on(GameOperateType::UnionPveData, listStages);
    registry.on(SocketRequestType::GetUnionPveMonster, listEnemies);
    registry.on(SocketRequestType::AttackUnionPve, attack);
    registry.on(SocketRequestType::RecUnionPveAward, openChest);
    registry.onNewPlayer([](Player& player) {
        if (Alliance* home = allianceOf(player)) advance(*home, 3);
    });
    // A number that is missing or out of range counts as 0, which leaves just the first stage
    // open, with its enemies worn down.
    registry.cheat("dungeon", [](Player& player, const Json& cleared) {
        if (Alliance* alliance = allianceOf(player)) advance(*alliance, cleared.asIntIn(0, kStages).value_or(0));
    });
}

}  // namespace sandbox
