/*
 * Runs a dungeon of stages that can each be cleared once until a new day or a paid reset opens
 * them again. Two flags per stage carry the state: `canAtk` falls when the stage is cleared, and
 * `isFirstAtk` decides whether an attack costs energy. Single attacks and sweeps both end in
 * clearStage, which closes the stage and adds a random drop and fixed rewards to the reply. Stars
 * last beyond the day, while flags and the reset count start afresh.
 */
#include "sandbox/commander/GeneDungeon.h"

#include <algorithm>

#include "commander/rules/GeneDungeon.h"
#include "production/rules/MonsterType.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Energy.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/commander/Dice.h"
#include "sandbox/commander/GeneStock.h"
#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

/// The army screen has its own words for the codes 1 to 4.
constexpr int kNotAllowed = 5;
constexpr int kFirstPurpleStage = 5;

/// Here `canAtk` only says that a stage has not been cleared since it was last opened; see `isOpen`.
struct Dungeon {
    explicit Dungeon(Player& player) : stages(parseGeneCopyStages(player.world().readPlist(kGeneCopyFile))) {
        constexpr std::array<int, 4> kVeteranStars{3, 3, 3, 2};
        // The veteran test is part of the loop condition, so for other players the loop does not
        // run.
        for (std::size_t i = 0; player.isVeteran() && i < std::min(kVeteranStars.size(), stages.size()); ++i) {
            stages[i].star = kVeteranStars[i];
        }
        startDay();
    }

    void startDay() {
        resetTimes = 0;
        for (GeneCopyStruct& stage : stages) stage.canAtk = stage.isFirstAtk = true;
    }

    std::vector<GeneCopyStruct> stages;
    int resetTimes = 0;
};

bool isUnlocked(Player& player, const GeneCopyStruct& stage) {
    return heroLevel(player) >= geneCopyUnlockLevel(stage.id);
}

bool isOpen(Player& player, const GeneCopyStruct& stage) {
    return stage.canAtk && isUnlocked(player, stage);
}

// The flag falls on a victory or a reset, not on a defeat, so trying again after a lost first
// attack costs energy again.
int energyFor(const GeneCopyStruct& stage) {
    return stage.isFirstAtk ? kGeneCopyEnergy : 0;
}

/// One material, green gene or chip, for a slot that the player has opened. It is added to its list in the reply.
void rollDrop(Player& player, int stage, Json& reply) {
    constexpr double kMaterialShare = 0.4;
    constexpr double kGeneShare = 0.2;
    constexpr double kPurpleChance = 0.3;
    Dice& dice = player.state<Dice>();
    GeneStock& stock = player.state<GeneStock>();

    // One roll picks the kind: below 0.4 a material, below 0.6 a gene, otherwise a chip. A roll of
    // 0.55 gives a gene.
    const double roll = dice.roll();
    if (roll < kMaterialShare) {
        const int id = dice.pick(kResponseMaterial);
        ++stock.materials[id];
        reply.edit("material").push(id);
        return;
    }
    // The slot is rolled before the monster type. This order matters when the "dice" cheat fixes
    // the rolls: a material uses two, a gene three, and a chip three or, from stage 5 on, four.
    const int type = dice.pick(unlockedGeneSlots(heroLevel(player)));
    const int useFor = dice.pick(kMonsterTypeCount);
    if (roll < kMaterialShare + kGeneShare) {
        reply.edit("gene").push(Json::array({stock.addGene(type, kGreenGene, useFor).id, type, kGreenGene, useFor}));
    } else {
        // Earlier stages give blue chips without a roll. From stage 5 on, 0.4 * 0.3 = 12 of 100
        // drops are purple chips.
        const int quality = stage >= kFirstPurpleStage && dice.succeeds(kPurpleChance) ? kPurpleGene : kBlueGene;
        ++stock.chips[{type, quality, useFor}];
        reply.edit("chip").push(Json::array({type, quality, useFor}));
    }
}

/// Closes a stage, gives its rewards and adds them to the reply.
void clearStage(Player& player, GeneCopyStruct& stage, Json& reply) {
    stage.canAtk = stage.isFirstAtk = false;
    rollDrop(player, stage.id, reply);
    const Json award = grant(player, {{"Exp", 30 + 20 * stage.id}, {"Prestige", 5 + 3 * stage.id}});
    // Adds to what the reply already has, because a sweep passes the same reply through several
    // stages. Stage 3 brings up to 90 experience and 14 prestige to this sum.
    for (const auto& [key, amount] : award.members()) reply.set(key, reply[key].asInt() + amount.asInt());
}

Json progress(Player& player, const Json&) {
    const Dungeon& dungeon = player.state<Dungeon>();
    Json rows = Json::array();
    for (const GeneCopyStruct& stage : dungeon.stages) {
        if (!isUnlocked(player, stage)) continue;
        rows.push(Json::array({stage.id, stage.star, stage.isFirstAtk ? 1 : 0, stage.canAtk ? 1 : 0}));
    }
    return {{"progress", rows}, {"resetTimes", dungeon.resetTimes}};
}

// Plays one fight against an army of level 3 * id, so stage 4 fields level 12. Unlike the story's
// attack, it takes no losses from the monster pool.
Json attack(Player& player, const Json& body) {
    std::vector<GeneCopyStruct>& stages = player.state<Dungeon>().stages;
    const auto stage = std::ranges::find(stages, body["level"].asInt(), &GeneCopyStruct::id);
    const ArmyForm army = readArmyForm(body["mineMonster"]);
    if (stage == stages.end() || !isOpen(player, *stage) || !canField(player, army)) return refuse(kNotAllowed);
    const int energy = energyFor(*stage);
    // Energy is spent only once stage and army have passed. A lack of it gets the same code as
    // they do, unlike in a sweep.
    if (!player.state<Energy>().spend(energy)) return refuse(kNotAllowed);

    const int armyLevel = 3 * stage->id;
    const FightResult result =
        fight(combatantOf(player, army), wildCombatant(player.world(), armyOfLevel(armyLevel, stage->id)),
              player.random().next());
    Json reply{{"win", result.won ? 1 : 0},
               {"star", result.stars},
               {"spendPower", energy},
               {"armyLevel", armyLevel},
               {"battleData", result.document.toJson()}};
    if (result.won) {
        // A weaker victory does not lower the stars.
        stage->star = std::max(stage->star, result.stars);
        clearStage(player, *stage, reply);
    }
    player.emit(FightEnded{FightEnded::Kind::GeneDungeon, result.won});
    return reply;
}

// Clears every stage that can be swept without a fight, for the energy of all of them together. It
// is all or nothing: if the energy falls short, no stage is cleared.
Json sweep(Player& player, const Json&) {
    std::vector<GeneCopyStruct*> swept;
    int energy = 0;
    for (GeneCopyStruct& stage : player.state<Dungeon>().stages) {
        if (!stage.canSweep() || !isUnlocked(player, stage)) continue;
        // The pointers stay valid because the list of stages does not change its size during the
        // sweep.
        swept.push_back(&stage);
        // The cost has to be added up before clearStage lowers the flag it depends on.
        energy += energyFor(stage);
    }
    if (swept.empty() || player.state<Role>().vip.level < kGeneCopySweepVip) return refuse(kNotAllowed);
    if (!player.state<Energy>().spend(energy)) return refuse(kCannotAfford);

    Json reply{{"spendPower", energy}};
    for (GeneCopyStruct* stage : swept) {
        clearStage(player, *stage, reply);
        reply.edit("wipeOut").push(stage->id);
        player.emit(FightEnded{FightEnded::Kind::GeneDungeon, true});
    }
    return reply;
}

Json reset(Player& player, const Json&) {
    Dungeon& dungeon = player.state<Dungeon>();
    if (dungeon.resetTimes >= vipPrivileges(player).resetGeneCopy) return refuse(kNotAllowed);
    // Gems are paid after the limit is checked, so a reset beyond it costs nothing.
    if (!payGems(player, kGeneCopyResetGems)) return refuse(kCannotAfford);
    ++dungeon.resetTimes;
    for (GeneCopyStruct& stage : dungeon.stages) {
        if (!isUnlocked(player, stage)) continue;
        stage.canAtk = true;
        // Attacks after a reset are free, also on unlocked stages that were not yet cleared that
        // day. Locked stages keep their flags.
        stage.isFirstAtk = false;
    }
    return {};
}

}  // namespace

void installGeneDungeon(Registry& registry) {
    registry.on(GameOperateType::GeneCopyProgress, progress);
    registry.on(SocketRequestType::AttackGeneCopy, attack);
    registry.on(GameOperateType::WipeOutGeneCopy, sweep);
    registry.on(GameOperateType::ResetGeneCopy, reset);
    registry.onNewDay([](Player& player) { player.state<Dungeon>().startDay(); });
}

}  // namespace sandbox
