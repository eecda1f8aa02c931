/*
 * Checks how a stack's battle power follows from its table row, its count and the player's
 * bonuses, and how the strongest army is put together from that. The calculations take a context
 * made of the table, the bonuses and the number of monsters that fit a slot, so the tests need no
 * models or singletons. Bonuses are first combined into `MonsterStats`, and the power is truncated
 * to a whole number at the end.
 */
#include "battle/rules/BattlePower.h"

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

using testing::ElementsAreArray;

// The level 1 rows differ in nothing but type and attack kind, so unequal powers must come from
// the kind. Level 2 isolates the four rates, which add up to 1.0, and level 3 the flat values, 7 +
// 4 = 11.
const std::vector<MonsterConfigStuct> kTable{
    {.type = 1, .level = 1, .atk = 100, .hp = 200, .atkType = 1},
    {.type = 2, .level = 1, .atk = 100, .hp = 200, .atkType = 2},
    {.type = 3, .level = 1, .atk = 100, .hp = 200, .atkType = 3},
    {.type = 4, .level = 1, .atk = 100, .hp = 200, .atkType = 4},
    {.type = 1, .level = 2, .atkType = 9, .precision = 0.5f, .duck = 0.25f, .crit = 0.125f, .Armor = 0.125f},
    {.type = 1, .level = 3, .atkType = 1, .atkBreak = 7, .defence = 4},
};

TEST(BattlePower, FollowsFromTheTableRow) {
    const struct {
        MonsterStruct stack;
        int power;
    } cases[]{
        {{1, 1, 10}, 225},    // (100 x 0.125 + 200 x 0.05) x 10
        {{2, 1, 10}, 350},    // The attack counts twice,
        {{3, 1, 10}, 475},    // three times,
        {{4, 1, 10}, 850},    // six times.
        {{1, 1, 1}, 22},      // 22.5, truncated
        {{1, 2, 3}, 90},      // 1.0 x 30 x 3
        {{1, 3, 2}, 8},       // 11 x 0.4 x 2
        {{1, 1, 500}, 2250},  // Only the 100 that fit a slot.
        {{1, 1, -5}, 0},
        {{4, 4, 10}, 0},  // Not in the table.
        {{}, 0},
    };
    for (const auto& [stack, power] : cases) {
        EXPECT_EQ(calculateMonsterProperty(stack, {kTable, {}, 100}).BattlePower, power)
            << stack.type << '-' << stack.level << '-' << stack.count;
    }
}

TEST(BattlePower, BonusesAddUpByTypeAndForAll) {
    using enum MonsterPropertyType;
    MonsterBonuses bonuses{
        .attackRates = {{1, 0.25f}, {2, 9}},
        .hpRates = {{1, 0.5f}},
        .armourBreak = {{1, 3}},
        .defence = {{1, 1}},
        .properties =
            {{Attack, 0.125f}, {Hit, 0.5f}, {Dodge, 0.25f}, {Crit, 1}, {Armor, 2}, {ArmorBreak, 2}, {Defence, 4}},
    };
    // Adds 0.125 to the attack rate, giving 0.25 + 0.125 + 0.125 = 0.5, or 50 on a base of 100.
    // The -1 leaves no trace: health still gains 0.5 x 200 = 100. The rate of 9 belongs to type 2
    // and does not count here.
    bonuses.addMedals(0.125f, -1);

    const MonsterStats stats = calculateMonsterProperty({1, 1, 4}, {kTable, bonuses, 100});
    EXPECT_EQ(stats.Add_Atk, 50);
    EXPECT_EQ(stats.Add_Hp, 100);
    EXPECT_THAT((std::array{stats.Add_Precision, stats.Add_Duck, stats.Add_Crit, stats.Add_Armor}),
                testing::ElementsAre(0.5f, 0.25f, 1, 2));
    EXPECT_EQ(stats.armourBreak, 5);
    EXPECT_EQ(stats.defence, 5);
    // 150 x 0.125, 300 x 0.05, 3.75 x 30 and 10 x 0.4, in this order.
    EXPECT_EQ(stats.BattlePower, 601);  // (18.75 + 15 + 112.5 + 4) x 4
}

TEST(BattlePower, AnArmyIsTheSumOfItsSlotsAndNeverWraps) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(getMonstersTotalPower({{{1, 1, 10}, {}, {4, 1, 10}}}, {kTable, {}, 100}), 225 + 850);
    // With the slot limit raised as well, one stack already exceeds an int at 22.5 per monster.
    // The result has to stop at the maximum, both for a slot and for the sum.
    EXPECT_EQ(getMonstersTotalPower({{{1, 1, kMost}, {1, 1, kMost}}}, {kTable, {}, kMost}), kMost);
}

TEST(StrongestArmy, SplitsStacksAndTakesTheBestSix) {
    const struct {
        const char* what;
        std::vector<PlayerMonsterStruct> owned;
        int capacity;
        std::vector<std::pair<int, int>> typesAndCounts;
    } cases[]{
        {"a remainder", {{1, 1, 250}, {2, 1, 0}}, 100, {{1, 100}, {1, 100}, {1, 50}}},
        {"a surplus", {{1, 1, 1000}}, 100, std::vector(6, std::pair{1, 100})},
        {"by the power of whole slots",
         {{1, 1, 430}, {4, 1, 120}, {2, 1, 70}},
         100,
         {{4, 100}, {2, 70}, {1, 100}, {1, 100}, {1, 100}, {1, 100}}},
        {"no room", {{1, 1, 250}}, 0, {}},
    };
    for (const auto& test : cases) {
        std::vector<std::pair<int, int>> proposed;
        for (const auto& slot : strongestArmy(test.owned, {kTable, {}, test.capacity})) {
            proposed.emplace_back(slot.monster.type, slot.monster.count);
        }
        EXPECT_THAT(proposed, ElementsAreArray(test.typesAndCounts)) << test.what;
    }
}

}  // namespace
}  // namespace game
