/*
 * Times the battle rules on their own and then the battle screen, both on the same fight, built to
 * last all forty rounds. The rules are run repeatedly for a mean CPU time, and the screen plays
 * the fight as a replay. Both check that the fight did not stop early, since a shorter one would
 * give a flattering figure.
 */
#include "battle/Screens.h"
#include "battle/fight/BattleLayer.h"
#include "battle/rules/BattleReplay.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"
#include "tests/support/Battles.h"

namespace bench {
namespace {

using namespace game;

/// Forty rounds in which twelve stacks, of all races, each hit six.
Json longestFight() {
    BattleSide side = test::sideWith({0, 1, 2, 3, 4, 5}, test::sturdyUnit(AttackKind::All));
    for (int slot = 0; slot < kArmySlots; ++slot) {
        side.units[slot].type = 1 + slot % kMonsterTypeCount;
        // Levels fall by one every two slots: the first pair has the highest, the last pair two
        // below it.
        side.units[slot].level = kMonsterLevelCount - slot / 2;
        side.units[slot].attack = 2 + slot;
    }
    return test::uneventful({side, side}).toJson();
}

double secondsToResolve(const Json& document) {
    return meanCpuSecondsOf([&] {
        // The document is read inside the timed work, so the figure covers parsing as well as
        // resolving.
        BattleReplay replay(BattleProcessData::read(document).value());
        int actions = 0;
        while (replay.next()) ++actions;
        // Two sides of six stacks over 40 rounds make 480 actions; fewer means that a stack fell
        // or a round was missing.
        require(actions == 2 * kArmySlots * kMaxBattleRounds, "the fight ended early");
    });
}

/// From six full slots of each of the sixteen monsters.
double secondsToChooseArmy() {
    const auto table = test::monsterTable();
    std::vector<PlayerMonsterStruct> owned;
    for (const auto& row : table) owned.push_back({row.type, row.level, 5000});
    Strength strength{table, {}, 300};
    // Monster types count from 1, so the rates are filled from index 1 up to and including the
    // last type.
    for (int type = 1; type <= kMonsterTypeCount; ++type) strength.bonuses.attackRates[type] = 0.2f;
    return meanCpuSecondsOf([&] { strongestArmy(owned, strength); });
}

}  // namespace

void battleRules() {
    report("Resolving a fight of 40 rounds, six against six", secondsToResolve(longestFight()), {1, kMilliseconds});
    report("Choosing the strongest army", secondsToChooseArmy(), {1, kMilliseconds});
}

void battleFrames() {
    Game game;
    game.play("login");
    openBattleReplay(longestFight(), {"Ironbloom", 24}, {"Mortimer", 40});
    game.reportFrames("Battle, six against six", 120 * kFramesPerSecond, 1.5);
    require(BattleLayer::getInstance() != nullptr, "the fight ended early");
}

}  // namespace bench
