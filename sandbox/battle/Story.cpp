/*
 * Runs the story campaign: it describes chapters and levels, plays the fights, hands out star
 * boxes and applies the buffs won from them. The handlers share the player's StoryProgress, where
 * victories open further levels and add up to the stars that boxes ask for. Each handler makes its
 * checks before it changes anything, and a request that fails them is answered with a refusal
 * code. Buffs reach the rest of the sandbox through facts that ask for bonuses.
 */
#include "sandbox/battle/Story.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/rules/Economy.h"
#include "battle/rules/Campaign.h"
#include "production/rules/ProductionRules.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Energy.h"
#include "sandbox/base/Output.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/battle/StoryLevels.h"
#include "sandbox/battle/StoryProgress.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Strength.h"

namespace sandbox {
namespace {

constexpr int kNotOpen = 1;
constexpr int kBadArmy = 3;
constexpr int kEnergyPerFight = 1;
constexpr float kDropChance = 0.4f;

/// The stars of each level that the veteran has won: a perfect chapter, a finished one and a begun one.
constexpr std::array<std::string_view, 3> kVeteranStars{"3333333333333333", "3332332323122321", "332321"};
/// The veteran's opened boxes, by chapter and stars. The second chapter's are still to be claimed.
constexpr std::array<std::pair<int, int>, 3> kVeteranBoxes{{{1, 16}, {1, 32}, {1, 48}}};

// Each digit is the result of one level, counted from 1: "332321" gives level 1 three stars and
// level 6 one star.
void recordChapter(StoryProgress& progress, int chapter, std::string_view starsByLevel) {
    int level = 0;
    for (const char stars : starsByLevel) progress.recordVictory(chapter, ++level, stars - '0');
}

// Marks the box as opened and gives its content. It does not check whether the box was earned or
// opened before; claimBox does that first, and the veteran's boxes are given without a check.
void openBox(Player& player, int chapter, int star) {
    StoryProgress& progress = player.state<StoryProgress>();
    progress.openedBoxes.emplace(chapter, star);
    const StarBox box = starBox(player.world(), chapter, star);
    // A buff id of 0 means that the box holds items. A buff is stored by id, so a later box with
    // the same buff replaces its level instead of adding to it.
    if (const MapAwardData content = readStarBox(box.toJson()); content.buffId != 0) {
        progress.buffLevels[content.buffId] = content.buffLevel;
    } else {
        grant(player, {{box.key, box.count}});
    }
}

void startVeteran(Player& player) {
    int chapter = 0;
    for (const std::string_view stars : kVeteranStars) recordChapter(player.state<StoryProgress>(), ++chapter, stars);
    for (const auto& [boxChapter, star] : kVeteranBoxes) openBox(player, boxChapter, star);
}

Json describeChapter(Player& player, const Json& body) {
    const int chapter = body["chapter"].asInt();
    const StoryProgress& progress = player.state<StoryProgress>();
    // Level 1 stands for the whole chapter. Its existence is tested first because isOpen expects a
    // chapter that exists.
    if (!storyLevel(player.world(), chapter, 1) || !progress.isOpen(chapter, 1)) return refuse(kNotOpen);

    Json boxes = Json::array();
    Json opened = Json::array();
    for (const int star : kStarBoxes) {
        boxes.push(starBox(player.world(), chapter, star).toJson());
        if (progress.openedBoxes.contains({chapter, star})) opened.push(star);
    }
    return {{"award", boxes}, {"progress", pairsJson(progress.chapter(chapter).starsByLevel)}, {"receive", opened}};
}

Json awardFor(const StoryLevel& level) {
    return {{"Exp", level.exp}, {"Prestige", level.prestige}};
}

// Only existence is checked, so a level can be looked at before it is open.
Json describeLevel(Player& player, const Json& body) {
    const auto level = storyLevel(player.world(), body["chapter"].asInt(), body["level"].asInt());
    if (!level) return refuse(kNotOpen);
    return {
        {"army", armyFormJson(level->army)}, {"award", awardFor(*level)}, {"maybeGet", Json::arrayOf(level->drops)}};
}

Json rollAward(Player& player, const StoryLevel& level) {
    Json award = awardFor(level);
    for (const std::string& drop : level.drops) {
        // Each drop has its own roll. A level with two drops gives both in 16 of 100 wins and
        // neither in 36.
        if (player.random().chance(kDropChance)) award.set(drop, 1);
    }
    return award;
}

void bookLosses(Player& player, const ArmyForm& lost) {
    MonsterPool& pool = player.state<MonsterPool>();
    // Monsters become wounded only if they could be taken from the pool, so none are counted in
    // both places.
    if (pool.take(lost)) pool.addWounded(lost, storyWoundedBonus(player.state<Role>().vip.level));
}

// Plays one campaign fight. Losses are booked and the fact is emitted whether it is won or lost,
// but only a victory is recorded and rewarded. Winning level 4 of chapter 1 gives 44 experience
// and 9 prestige before any drops.
Json attack(Player& player, const Json& body) {
    const int chapter = body["chapter"].asInt();
    const int number = body["level"].asInt();
    const ArmyForm army = readArmyForm(body["mineMonster"]);
    const auto level = storyLevel(player.world(), chapter, number);
    StoryProgress& progress = player.state<StoryProgress>();
    if (!level || !progress.isOpen(chapter, number)) return refuse(kNotOpen);
    if (!canField(player, army)) return refuse(kBadArmy);
    // Spending comes last among the checks, so a closed level or a bad army costs no energy.
    if (!player.state<Energy>().spend(kEnergyPerFight)) return refuse(kCannotAfford);

    const FightResult result =
        fight(combatantOf(player, army), wildCombatant(player.world(), level->army), player.random().next());
    bookLosses(player, result.mine.lost);
    Json reply{{"win", result.won ? 1 : 0},
               {"star", result.stars},
               {"spend", kEnergyPerFight},
               {"armyLevel", level->armyLevel},
               {"lose", armyFormJson(result.mine.lost)},
               {"battleData", result.document.toJson()}};
    if (result.won) {
        progress.recordVictory(chapter, number, result.stars);
        reply.set("award", grant(player, rollAward(player, *level)));
    }
    player.emit(FightEnded{FightEnded::Kind::Campaign, result.won});
    return reply;
}

Json claimBox(Player& player, const Json& body) {
    const int chapter = body["chapter"].asInt();
    const int star = body["star"].asInt();
    const StoryProgress& progress = player.state<StoryProgress>();
    // The star must name a real box, and the chapter's best results together must reach it: 38
    // stars earn a box at 32 but not one at 48. A chapter without victories has 0 stars.
    const bool earned = std::ranges::count(kStarBoxes, star) > 0 && progress.chapter(chapter).stars() >= star;
    if (!earned || progress.openedBoxes.contains({chapter, star})) return refuse(kNotOpen);
    openBox(player, chapter, star);
    return {};
}

void installBuffs(Registry& registry) {
    registry.onDataAfterLogin(
        [](Player& player, Json& data) { data.set("buffValue", pairsJson(player.state<StoryProgress>().buffLevels)); });
    // The story buffs are split by id between two facts. The production buff goes to the output,
    // and the other ids count on from it: kProductionBuff + 1 is the monster property with value
    // 1.
    registry.onFact<BonusesWanted>([](Player& player, const BonusesWanted& wanted) {
        for (const auto& [id, level] : player.state<StoryProgress>().buffLevels) {
            if (id == kProductionBuff) continue;
            // Added rather than assigned, so that what the property already holds is kept.
            wanted.bonuses.properties[MonsterPropertyType{id - kProductionBuff}] += campaignBuffRate(level);
        }
    });
    registry.onFact<OutputBonusesWanted>([](Player& player, const OutputBonusesWanted& wanted) {
        for (const auto& [id, level] : player.state<StoryProgress>().buffLevels) {
            // The map has one level per id, so this is assigned at most once.
            if (id == kProductionBuff) wanted.bonuses.campaign = campaignBuffRate(level);
        }
    });
}

}  // namespace

void installStory(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) startVeteran(player);
    });
    registry.onPersonalData(
        [](Player& player, Json& data) { data.set("progress", player.state<StoryProgress>().summaryJson()); });
    registry.on(SocketRequestType::GetChapterProgress, describeChapter);
    registry.on(SocketRequestType::GetPveBattleInfo, describeLevel);
    registry.on(SocketRequestType::AttackPve, attack);
    registry.on(SocketRequestType::ReceivePveAward, claimBox);
    installBuffs(registry);

    registry.cheat("story", [](Player& player, const Json& chapters) {
        // The assignment also clears opened boxes and buffs. After it, ["333", "21"] records three
        // levels of chapter 1 and two of chapter 2.
        StoryProgress& progress = player.state<StoryProgress>() = {};
        int chapter = 0;
        for (const Json& stars : chapters.items()) recordChapter(progress, ++chapter, stars.asString());
    });
}

}  // namespace sandbox
