/*
 * Checks the sign-in rules and the lucky draw's spin as plain functions, without a screen or a
 * clock. Most cases sit in tables of input and expected result, and each table row is judged on
 * its own. The sign-in tests go from what a streak shows and costs, through the outcome of signing
 * in, to the order of the prizes. The draw test reads the whole list of spin steps and checks its
 * length, its cells and its waits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "events/rules/Offers.h"
#include "events/rules/SignIn.h"

namespace game {
namespace {

/// A letter a day: the sign Button, Tomorrow, Signed or nothing.
std::string calendar(SignInStreak streak) {
    // One letter stands for each cell, so a cell with several marks shows the first of them in the
    // order B, T, S.
    std::string days;
    for (int day = 1; day <= kStreakDays; ++day) {
        const SignInCell cell = signInCell(streak, day);
        days += cell.signButton ? 'B' : cell.tomorrow ? 'T' : cell.signedMark ? 'S' : '.';
    }
    return days;
}

TEST(SignIn, TheCalendarAndThePriceFollowTheStreak) {
    // Adding even 1 to this day overflows an int, so the rules have to cope with a streak this
    // long without a plain sum.
    constexpr int kHuge = std::numeric_limits<int>::max();
    const struct {
        SignInStreak streak;
        const char* days;
        int price;
    } cases[] = {
        {{0, 1}, "BT...", 0},   {{2, 0}, "SST..", 0}, {{2, 1}, "SSBT.", 0}, {{2, 3}, "SS..B", 38},
        {{3, 4}, "SSS.B", 118}, {{9, 1}, "SSSSB", 0}, {{3, 5}, "BTS..", 0}, {{kHuge, 2}, "SSSSB", 8},
    };
    // A streak is its signed days and the gap since. {2, 3} shows "SS..B": two days signed, two
    // missed and the button on day 2 + 3 = 5, at a price of 38. With a gap of 1 nothing was missed
    // and the price is 0.
    for (const auto& [streak, days, price] : cases) {
        EXPECT_EQ(calendar(streak), days) << streak.day << " " << streak.gap;
        EXPECT_EQ(makeUpPrice(streak), price) << streak.day << " " << streak.gap;
    }
}

TEST(SignIn, MissedDaysAreMadeUpOrEndTheStreak) {
    // From day 2 a gap of 1 leads to day 3. A gap of 3 leads to day 5 if the flag is true, and
    // back to day 1 if it is false.
    EXPECT_EQ(signIn({2, 1}, false), (SignInOutcome{3, 1}));
    EXPECT_EQ(signIn({2, 3}, true), (SignInOutcome{5, 3}));
    EXPECT_EQ(signIn({2, 3}, false), (SignInOutcome{1, 1}));
    EXPECT_EQ(signIn({3, 5}, false), (SignInOutcome{1, 1}));
}

TEST(SignIn, ThePrizesComeInOrderAndTheLastStartsANewRound) {
    SignInPrizeFlags received{};
    int total = 31;
    for (const int days : kSignInPrizeDays) {
        // Checked before each prize is received, so a total that changed after any prize but the
        // last fails here. The last one brings it to 0.
        EXPECT_EQ(total, 31);
        EXPECT_EQ(nextSignInPrize(received), days);
        receiveSignInPrize(received, total);
    }
    EXPECT_EQ(nextSignInPrize(received), 7);
    EXPECT_EQ(total, 0);
}

TEST(LuckyDrawEvent, TheSpinMakesALapAndRunsOutOnItsTarget) {
    const struct {
        int current, target, runOut;
        float firstWait, lastWait;
    } cases[] = {
        {0, 0, 10, 0.15f, 0.31104f}, {1, 3, 12, 0.15f, 0.31104f}, {2, 7, 5, 0.2f, 0.3456f}, {9, 0, 1, 0.15f, 0.15f}};
    for (const auto& [current, target, runOut, firstWait, lastWait] : cases) {
        const std::vector<SpinStep> steps = spinSteps(current, target);
        // The size must hold before steps[9] and steps[10] are read. Ten steps make the lap back
        // to the current cell, and the run-out follows: from 1 to 3 it takes 12 steps, not 2,
        // while from 9 to 0 it takes one, which is then both the first and the last wait.
        ASSERT_EQ(std::ssize(steps), 10 + runOut);
        EXPECT_EQ(steps[9].cell, current);
        EXPECT_NEAR(steps[9].seconds, 0.058f, 0.001f);
        EXPECT_FLOAT_EQ(steps[10].seconds, firstWait);
        EXPECT_FLOAT_EQ(steps.back().seconds, lastWait);
        EXPECT_EQ(steps.back().cell, target);
    }
}

}  // namespace
}  // namespace game
