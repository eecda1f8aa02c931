/*
 * Runs the sandbox server's fights against the client's own replay of them. Random armies fight
 * under a fixed seed, the resulting document goes through JSON text as it would on the wire, and
 * the replay built from it must end with the same winner and the same troops in each slot.
 * Casualties are also checked against the armies that went in.
 */
#include "sandbox/battle/Fight.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/rules/BattleReplay.h"
#include "tests/support/Battles.h"

namespace sandbox {
namespace {

const std::vector<MonsterConfigStuct> kTable = test::monsterTable();

// Draws one side in a fixed order, so a given generator state yields the same army. Braced
// initialisers are evaluated left to right, which keeps type, level and count in that order. Slots
// that miss the 0.7 chance stay empty.
Combatant randomCombatant(Random& random) {
    Combatant side{.strength = {kTable}, .damageFactor = static_cast<float>(random.unit())};
    for (MonsterStruct& slot : side.army) {
        if (random.chance(0.7)) slot = {random.between(1, 4), random.between(1, 4), random.below(300)};
    }
    side.strength.bonuses.attackRates[random.between(1, 4)] = static_cast<float>(random.unit());
    side.strength.bonuses.hpRates[random.between(1, 4)] = static_cast<float>(random.unit());
    return side;
}

void expectSameFate(const BattleSide& onScreen, const Casualties& told, const ArmyForm& army) {
    for (int slot = 0; slot < kArmySlots; ++slot) {
        // The fallback of -1 matches no real count, so a missing or malformed entry fails here.
        EXPECT_EQ(onScreen.units[slot].count, told.remainJson()[slot].asInt(-1));
        EXPECT_GE(told.lost[slot].count, 0);
        EXPECT_EQ(told.lost[slot].count + told.survivors[slot].count, army[slot].count);
    }
}

TEST(Fight, TheClientReplaysEveryFightToTheSameEnd) {
    Random random(7);
    std::set<int> stars;
    for (int seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        const Combatant mine = randomCombatant(random);
        const Combatant enemy = randomCombatant(random);
        // The two options cycle with periods 2 and 3, so each of their six combinations occurs 25
        // times in 150 fights.
        const FightOptions options{static_cast<AttackForceEnum>(seed % 2), seed % 3 == 0};
        const FightResult result = fight(mine, enemy, seed, options);

        const auto received = BattleProcessData::read(Json::parse(result.document.toJson().dump()).value());
        ASSERT_TRUE(received == result.document);
        BattleReplay replay(*received);
        ASSERT_EQ(replay.finish(), BattleReplay::Status::Over);
        EXPECT_EQ(replay.battle().checkGameOver() == AttackForceEnum::Own, result.won);
        expectSameFate(replay.battle().side(AttackForceEnum::Own), result.mine, mine.army);
        expectSameFate(replay.battle().side(AttackForceEnum::Enemy), result.enemy, enemy.army);

        // The same armies, seed and options must give the same document again.
        EXPECT_TRUE(fight(mine, enemy, seed, options).document == result.document);
        EXPECT_EQ(result.stars > 0, result.won);
        stars.insert(result.stars);
    }
    // The fights together must reach every rating from 0 to 3, or the comparisons would have left
    // an outcome untried.
    EXPECT_EQ(stars, (std::set{0, 1, 2, 3}));
}

TEST(Fight, AnUndefendedTargetFallsWithoutABlow) {
    const FightResult result = fight({{{{1, 1, 5}}}, {kTable}}, {}, 1);
    EXPECT_EQ(result.stars, 3);
    EXPECT_TRUE(result.document.record.empty());
    // A used slot keeps its type and level with a loss of 0, while empty slots are all zeros.
    EXPECT_EQ(armyFormJson(result.mine.lost).dump(), "[[1,1,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]");
}

}  // namespace
}  // namespace sandbox
