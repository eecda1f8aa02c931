/*
 * Pins the alliance's number rules with rows placed on both sides of the points where a result
 * changes. The functions under test take their whole input as arguments, so the rows are
 * independent and may stand in any order.
 */
#include <gtest/gtest.h>

#include "alliance/rules/UnionRules.h"

namespace game {
namespace {

TEST(UnionRules, MembersByLevel) {
    // The rows fit one more member for two levels up to 30 (15 + 30 / 2 = 30) and then one for
    // three, so 31 and 32 add nothing and 33 adds one.
    const std::pair<int, int> cases[] = {{0, 15}, {2, 16}, {30, 30}, {31, 30}, {32, 30}, {33, 31}};
    for (const auto& [level, members] : cases) EXPECT_EQ(getMaxMembersByLevel(level), members) << level;
}

TEST(UnionRules, ActivityAtItsThresholds) {
    const struct {
        // Level and daily loss change at different points. 999 loses 50 and 1000 loses 200, though
        // both are level 1; level 2 starts at 1001. The result stops at 0, so 30 does not become
        // -20.
        int exp, level, nextDay;
    } cases[] = {{-5, 1, 0},      {30, 1, 0},      {999, 1, 949},    {1000, 1, 800},  {1001, 2, 801},
                 {3000, 2, 2700}, {6001, 4, 5601}, {10000, 4, 9400}, {10001, 5, 9401}};
    for (const auto& c : cases) {
        EXPECT_EQ(unionActiveLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(decayedActivityExp(c.exp), c.nextDay) << c.exp;
    }
}

TEST(UnionRules, TechnologyTable) {
    const struct {
        int type, expAtLevel3, unlockLevel;
    } cases[] = {{0, 0, 0},     {1, 600, 0},   {2, 100, 0},   {3, 100, 2},   {6, 100, 8}, {7, 200, 10},
                 {11, 200, 18}, {12, 400, 20}, {15, 400, 30}, {16, 100, 26}, {17, 0, 30}, {18, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(getFixedTecnologyExp(c.type, 3), c.expAtLevel3) << c.type;
        EXPECT_EQ(getTechLimitLevel(c.type), c.unlockLevel) << c.type;
    }
}

TEST(UnionRules, TechnologiesRiseOneLevelAtATimeAndStopAtTheLast) {
    // One call raises at most one level: 1000 points pay 25 for level 1 and leave 975 unspent. On
    // reaching level 40 the remainder is dropped, and type 17 takes no points.
    const struct {
        UnionTechStruct before;
        int exp, level, left;
    } cases[] = {{{5, 0, 0}, 24, 0, 24},    {{5, 0, 0}, 1000, 1, 975}, {{7, 1, 99}, 1, 2, 0},
                 {{2, 39, 990}, 50, 40, 0}, {{1, 40, 0}, 9999, 40, 0}, {{17, 0, 0}, 50, 0, 0}};
    for (const auto& c : cases) {
        const UnionTechStruct after = withTechExp(c.before, c.exp);
        EXPECT_EQ(std::pair(after.level, after.exp), std::pair(c.level, c.left)) << c.before.type << ' ' << c.exp;
    }
}

TEST(UnionRules, Donations) {
    // The count is held to a range: 9 yields a second figure of 6, and -4 costs the same as 1.
    // Technology 17 has 0 there and doubles the last figure.
    const struct {
        int tech, times;
        bool gems;
        UnionDonation donation;
    } cases[] = {{2, 1, false, {50'000, 1, 1, 5, 0, 1}},      {2, 3, false, {2'400'000, 3, 3, 15, 2, 3}},
                 {2, 9, false, {60'000'000, 6, 6, 30, 5, 6}}, {2, 9, true, {30, 12, 12, 30, 5, 12}},
                 {17, 9, true, {30, 0, 12, 30, 5, 24}},       {17, -4, false, {50'000, 0, 1, 5, 0, 2}}};
    for (const auto& c : cases) {
        EXPECT_EQ(getContributionSpendGet(c.tech, c.times, c.gems), c.donation) << c.tech << ' ' << c.times;
    }
}

}  // namespace
}  // namespace game
