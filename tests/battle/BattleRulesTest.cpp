/*
 * Checks the battle rules without any display: who is hit, how much damage is dealt, who acts next
 * and when a fight ends. `BattleReplay` steps through a `BattleProcessData`, returning one action
 * per `next()` and updating its battle, until a side has fallen, the rounds are used up or the
 * prologue stops. `dryRun` plays the same fight to its end without moving the replay on, so a
 * document can be judged before it is shown. `turnOrder` and `damages` turn actions into short
 * values that are easy to compare.
 */
#include <gmock/gmock.h>

#include "battle/rules/BattleReplay.h"
#include "tests/support/Battles.h"

namespace game {
namespace {

using engine::Json;
using test::sideWith;
using test::sturdyUnit;
using test::uneventful;
using testing::ElementsAre;
using Status = BattleReplay::Status;

/// The next `count` attackers: "a0" is the own slot 0, "b3" the enemy's slot 3, and "|" a new round.
std::string turnOrder(BattleReplay replay, int count) {
    // The replay is taken by value, so the caller's copy stays where it was. Counting starts in
    // round 1, hence no "|" before the first action, and "end" appears if the fight is over before
    // `count` actions.
    std::string order;
    for (int round = 1; count-- > 0;) {
        const auto action = replay.next();
        if (!action) return order + "end";
        if (std::exchange(round, action->round) != action->round) order += "| ";
        order += fmt::format("{}{} ", action->side == AttackForceEnum::Own ? 'a' : 'b', action->attacker.value_or(-1));
    }
    return order;
}

std::vector<double> damages(const std::optional<BattleAction>& action) {
    std::vector<double> all;
    // Without an action the list is empty. `value_or` returns a temporary, which lives through the
    // loop because the range is bound directly to its member.
    for (const BattleHit& hit : action.value_or(BattleAction()).hits) all.push_back(hit.damage);
    return all;
}

TEST(BattleTargets, FollowTheAttackKindAndTheAttackersRow) {
    using enum AttackKind;
    const struct {
        AttackKind kind;
        int attacker;
        BattleSide defenders;
        std::vector<int> targets;
    } cases[]{
        {Single, 4, sideWith({0, 1, 2, 4}), {1}},
        {Single, 1, sideWith({0, 2, 4}), {4}},
        {Single, 0, sideWith({2, 4}), {4}},
        {Single, 1, sideWith({0, 5}), {5}},
        {Single, 2, sideWith({0, 1}), {1}},
        {Row, 5, sideWith({0, 2, 5}), {2, 5}},
        {Row, 1, sideWith({3}), {3}},
        {OnePerRow, 2, sideWith({2, 3, 5}), {3, 2}},
        {All, 2, sideWith({0, 3, 4, 5}), {0, 3, 4, 5}},
        {static_cast<AttackKind>(7), 0, sideWith({0}), {}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(findBeAttackZombie(test.kind, test.attacker, test.defenders), test.targets) << &test - cases;
    }
}

TEST(BattleDamage, RacesHaveTheirAdvantages) {
    // 0.8f is not 0.8: the factor is a float.
    constexpr double kWeak = 100 * static_cast<double>(0.8f);
    // Rows are attackers and columns are targets. The table is not symmetric: type 2 deals 125 to
    // type 1 but takes a plain 100 in return.
    constexpr double kDamage[4][4]{
        {100, 100, 100, 125},
        {125, 100, kWeak, 100},
        {kWeak, 125, 100, 100},
        {100, kWeak, 125, 100},
    };
    for (int a = 0; a < 4; ++a) {
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(calculateDamage({.type = a + 1, .count = 10, .attack = 10}, {}, {.type = t + 1}, {}),
                      kDamage[a][t])
                << a + 1 << " against " << t + 1;
        }
    }
}

TEST(BattleDamage, AddsPierceFactorsAndTheBestLivingBuffs) {
    const auto buff = [](BuffType type, float value, int count = 1) {
        return BattleUnit{.count = count, .hp = 1, .buffType = type, .buffValue = value};
    };
    using enum BuffType;
    // The strongest buff counts, not the sum: 0.5 plus the side's own 0.125 gives 162.5. The buff
    // of 9 belongs to a stack with no monsters left.
    const BattleSide boosted{{buff(MoreDamage, 0.25f), buff(MoreDamage, 0.5f), buff(MoreDamage, 9, 0)}, 0.125f};
    // Against ordinary attackers 0.25 applies. Type 4 also meets the mutant buff, so 0.25 + 0.5
    // leaves a quarter. The defenders' `MoreDamage` and side factor do not affect the damage they
    // take.
    const BattleSide guarded{{buff(LessDamage, 0.25f), buff(LessMutantDamage, 0.5f), buff(MoreDamage, 9)}, 9};
    const struct {
        const char* what;
        int type;
        double armourBreak;
        BattleSide attackers, defenders;
        BattleMode mode;
        double damage;
    } cases[]{
        {"pierce", 1, 3, {}, {}, BattleMode::Normal, 100 + 30 - 8},
        {"no negative pierce", 1, 0.5, {}, {}, BattleMode::Normal, 100},
        {"boosted", 1, 0, boosted, {}, BattleMode::Normal, 162.5},
        {"no negative buff", 1, 0, {{buff(MoreDamage, -1)}}, {}, BattleMode::Normal, 100},
        {"guarded", 1, 0, {}, guarded, BattleMode::Normal, 75},
        {"guarded against mutants", 4, 0, {}, guarded, BattleMode::Normal, 25},
        {"the prologue", 2, 3, boosted, guarded, BattleMode::Tutorial, 122},
    };
    const BattleUnit target{.type = 1, .count = 4, .defence = 2};
    for (const auto& test : cases) {
        const BattleUnit attacker{.type = test.type, .count = 10, .attack = 10, .armourBreak = test.armourBreak};
        EXPECT_EQ(calculateDamage(attacker, test.attackers, target, test.defenders, test.mode), test.damage)
            << test.what;
    }
}

TEST(BattleDamage, AHurtMonsterStillCounts) {
    // Ten monsters have 1000 health each, and the count is rounded up: 0.5 health left is still
    // one monster. A remainder as tiny as 0.00005 counts as none, and excess damage does not push
    // the count below 0.
    const std::pair<double, int> cases[]{{0.0001, 10}, {999, 10}, {1000, 9}, {9999.5, 1}, {9999.99995, 0}, {1e6, 0}};
    for (const auto& [damage, count] : cases) {
        BattleUnit unit = sturdyUnit();
        unit.takeDamage(damage);
        EXPECT_EQ(unit.count, count) << damage;
        EXPECT_EQ(unit.isHaveDead(), count == 0) << damage;
    }
}

TEST(BattleTurns, AlternateUntilASideRunsOut) {
    BattleUnit killer = sturdyUnit();
    killer.attack = 1000;
    const struct {
        BattleSetup setup;
        int count;
        const char* order;
    } cases[]{
        {{sideWith({0, 5}), sideWith({1, 2})}, 6, "a0 b1 a5 b2 | a0 b1 "},
        {{sideWith({0, 5}), sideWith({1}), AttackForceEnum::Enemy}, 5, "b1 a0 a5 | b1 a0 "},
        {{sideWith({3}), sideWith({0, 1, 2, 3, 4})}, 7, "a3 b0 b1 b2 b3 b4 | a3 "},
        {{sideWith({0}, killer), sideWith({0, 1})}, 9, "a0 b1 | a0 end"},
        {{sideWith({0}, sturdyUnit(AttackKind::None)), sideWith({1})}, 2, "b1 | b1 "},
        {{{}, sideWith({1})}, 1, "end"},
    };
    for (const auto& [setup, count, order] : cases) EXPECT_EQ(turnOrder(BattleReplay(uneventful(setup)), count), order);
}

TEST(BattleTurns, TheEnemyWinsWhenTheRoundsRunOut) {
    // Both sides end every round by passing.
    BattleReplay replay(uneventful({sideWith({0}), sideWith({0})}));
    // Two actions in each of 40 rounds make 80. Neither stack falls, as 40 hits of 10 take 400 of
    // 10000 health.
    int actions = 0;
    int lastRound = 0;
    for (; const auto action = replay.next(); ++actions) lastRound = action->round;
    EXPECT_EQ(actions, 80);
    EXPECT_EQ(lastRound, 40);
    EXPECT_EQ(replay.status(), Status::Over);
    EXPECT_EQ(replay.battle().checkGameOver(), AttackForceEnum::Enemy);
}

TEST(BattleTurns, AStackThatFallsStillGuardsAgainstThatAction) {
    BattleSetup setup{sideWith({0}, sturdyUnit(AttackKind::All)), sideWith({1})};
    setup.enemy.units[0] = {
        .type = 1, .level = 1, .count = 1, .hp = 1, .buffType = BuffType::LessDamage, .buffValue = 0.5f};
    BattleReplay replay(uneventful(setup));
    // The guard has 1 health and falls to this very action, yet both hits are halved. The damage
    // of an action must therefore be worked out for all targets before it is applied to the first.
    EXPECT_THAT(damages(replay.next()), ElementsAre(5, 5));
    replay.next();
    // The other side's turn lies in between. With the guard gone, one target is left and takes the
    // full 10.
    EXPECT_THAT(damages(replay.next()), ElementsAre(10));
}

/// A row of ten hits two stacks, acts again, and finishes them in the second round.
Json sampleDocument() {
    return *Json::parse(R"({
        "winForce": 0, "startForce": 0, "round": 2, "mineDamageFactor": "0.5", "enemyDamageFactor": "0", "useGoodsA": 0,
        "mine": [[1,1,10,"10","100","0","0",0,"0",2], [0,0,0,"0","0","0","0",0,"0",0], [], [], [], []],
        "enemy": [[1,1,10,"25","50","0","0",0,"0",1], [], [], [1,2,4,"30","50","0","0",0,"0",1], [], []],
        "battleRecord": {"1": [[2, 1], {"s": 1}, [0, 2], {"s": 2}, [3], [1]], "2": [[0, 0]]}})");
}

TEST(BattleDocument, PlaysAsComputedByHand) {
    BattleReplay replay(BattleProcessData::read(sampleDocument()).value());
    const auto count = [&](AttackForceEnum side, int slot) { return replay.battle().side(side).units[slot].count; };
    // The first `next()` below still returns the opening strike, so the dry run must not advance
    // this replay.
    ASSERT_EQ(replay.dryRun(), Status::Over);

    const auto strike = replay.next();
    // A tenth of each stack's health: 10 x 50 and 4 x 50 give 50 and 20. The strike uses no entry
    // of the record.
    EXPECT_THAT(damages(strike), ElementsAre(50, 20));
    EXPECT_FALSE(strike->attacker);
    EXPECT_EQ(count(AttackForceEnum::Enemy, 0), 9);

    // The base is 10 x 10, raised by the factor 0.5 to 150, and a critical hit doubles it. The
    // first stack drops from 450 to 150 health.
    EXPECT_THAT(damages(replay.next()), ElementsAre(300, 0));   // A critical hit and a miss.
    EXPECT_THAT(damages(replay.next()), ElementsAre(75, 150));  // Again, at half strength.
    // After 75 more the first stack has 75 health, which makes two monsters at 50 each, and 2 x 25
    // = 50.
    EXPECT_THAT(damages(replay.next()), ElementsAre(50));       // Two are left of ten.
    EXPECT_THAT(damages(replay.next()), ElementsAre(0));
    // The remaining 75 and 30 health are both used up, which ends the fight.
    EXPECT_THAT(damages(replay.next()), ElementsAre(150, 150));
    EXPECT_FALSE(replay.next());
    EXPECT_EQ(replay.battle().checkGameOver(), AttackForceEnum::Own);
    EXPECT_EQ(count(AttackForceEnum::Own, 0), 10);
}

TEST(BattleDocument, AMalformedOneIsCaughtBeforePlayback) {
    const std::pair<const char*, const char*> cases[]{
        {"mine", R"([[1,1,10,"10","100","0","0",0,"0",2]])"},
        {"mine", R"([[9,1,10,"10","100","0","0",0,"0",2], [], [], [], [], []])"},
        {"mine", R"([[1,1,-1,"10","100","0","0",0,"0",2], [], [], [], [], []])"},
        {"mine", R"([[1,1,10,"1e308","1e308","0","0",0,"0",2], [], [], [], [], []])"},
        {"enemy", "[1, 2, 3, 4, 5, 6]"},
        {"enemy", "null"},
        {"mineDamageFactor", R"("1e30")"},
        {"round", "1"},
        {"round", "-7"},
        {"battleRecord", R"({"1": [{"s": 1}, [2]]})"},
        {"battleRecord", R"({"2": [[0, 0]]})"},
    };
    for (const auto& [key, value] : cases) {
        const auto document = BattleProcessData::read(sampleDocument().set(key, *Json::parse(value)));
        // A document may be refused while it is read or prove unplayable in the dry run; either is
        // enough. The order matters, since a missing document must not be dereferenced.
        EXPECT_TRUE(!document || BattleReplay(*document).dryRun() == Status::Broken) << key << ": " << value;
    }
    // The round limit is capped at 40, so a huge number cannot inflate the record.
    EXPECT_EQ(BattleProcessData::read(sampleDocument().set("round", 2'000'000'000))->record.size(), 40u);
}

TEST(BattleDocument, ThePrologueStopsAfterAThirdActionThatIsNotRepeated) {
    BattleProcessData document = uneventful({sideWith({0, 1}), sideWith({0, 1})});
    // The third action of round 1 is a1, which now acts twice. That keeps the prologue from
    // stopping there, and it stops after the third action of round 2.
    document.record[0][2].state = AtkState::ActsAgain;
    document.record.resize(2);
    // The record ends exactly at the expected stop. A replay that went on would run out of entries
    // instead of reporting StoppedForGuide.
    document.record[1].resize(3);
    const BattleReplay replay(document, BattleMode::Tutorial);
    EXPECT_EQ(turnOrder(replay, 20), "a0 b0 a1 a1 b1 | a0 b0 a1 end");
    EXPECT_EQ(replay.dryRun(), Status::StoppedForGuide);
}

}  // namespace
}  // namespace game
