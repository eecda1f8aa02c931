/*
 * Works out from the day and gap of a streak what the calendar shows, what making up costs and
 * what a sign-in yields, and steps through the prizes in order. The functions share one limit: a
 * gap of 4 still leaves 3 days to make up, a gap of 5 starts anew at day 1. No state is kept here;
 * callers store the results.
 */
#include "events/rules/SignIn.h"

#include <algorithm>
#include <cstdint>

#include "base/rules/Saturate.h"

namespace game {
namespace {

/// After a longer gap the streak is lost.
constexpr int kLongestGap = 4;
/// By missed days.
constexpr std::array kMakeUpPrices{0, 8, 38, 118, 188};

bool isLost(SignInStreak streak) {
    return streak.gap > kLongestGap;
}

}  // namespace

int dayToSign(SignInStreak streak) {
    if (streak.day <= 0 || isLost(streak)) return 1;
    return streak.gap <= 0 ? 0 : std::min(saturatingAdd(streak.day, streak.gap), kStreakDays);
}

SignInCell signInCell(SignInStreak streak, int day) {
    const bool startsAnew = streak.day <= 0 || isLost(streak);
    const bool signButton = day == dayToSign(streak);
    // With day 5 and gap 1 the button stays on day 5, so that day must lose its mark. The 64-bit
    // sum keeps a huge count from overflowing.
    return {.signButton = signButton,
            .tomorrow = day == (startsAnew ? 2 : std::int64_t{streak.day} + streak.gap + 1),
            .signedMark = day <= streak.day && !signButton};
}

int missedDays(SignInStreak streak) {
    return isLost(streak) ? 0 : std::max(streak.gap, 1) - 1;
}

int makeUpPrice(SignInStreak streak) {
    // `missedDays` gives 0 to 3, which keeps the index inside the table.
    return kMakeUpPrices[missedDays(streak)];
}

SignInOutcome signIn(SignInStreak streak, bool makeUp) {
    const int missed = missedDays(streak);
    if (isLost(streak) || (missed > 0 && !makeUp)) return {.streakDay = 1, .daysSigned = 1};
    // Day 3 with gap 2, made up, gives streak day 5 and 2 days signed.
    return {.streakDay = saturatingAdd(streak.day, missed + 1), .daysSigned = missed + 1};
}

int nextSignInPrize(const SignInPrizeFlags& received) {
    const auto next = std::ranges::find(received, 0);
    return next == received.end() ? 0 : kSignInPrizeDays[next - received.begin()];
}

void receiveSignInPrize(SignInPrizeFlags& received, int& daysSigned) {
    if (const auto next = std::ranges::find(received, 0); next < received.end() - 1) {
        *next = 1;
    } else {
        received = {};
        daysSigned = 0;
    }
}

}  // namespace game
