#pragma once

#include <array>

/// The daily sign-in: a streak of five days, and prizes for the total of days signed.
namespace game {

inline constexpr int kStreakDays = 5;
/// The totals that earn a prize, in the order in which they must be claimed.
inline constexpr std::array kSignInPrizeDays{7, 15, 30};

struct SignInStreak {
    /// The days of the present streak that are signed; it counts on beyond the calendar.
    int day = 0;
    /// The days since the last sign-in: 0 when today is signed.
    int gap = 0;
};

/// What a day of the calendar shows.
struct SignInCell {
    bool signButton = false;
    bool tomorrow = false;
    bool signedMark = false;

    bool operator==(const SignInCell&) const = default;
};

/// The day of the calendar that can be signed now; 0 for none.
int dayToSign(SignInStreak streak);
SignInCell signInCell(SignInStreak streak, int day);

/// The missed days that can still be made up; 0 when there are none or too many.
int missedDays(SignInStreak streak);
/// In gems; 0 when there is nothing to make up.
int makeUpPrice(SignInStreak streak);

struct SignInOutcome {
    int streakDay;
    int daysSigned;

    bool operator==(const SignInOutcome&) const = default;
};

/// Missed days are either made up or end the streak.
SignInOutcome signIn(SignInStreak streak, bool makeUp);

/// For each of `kSignInPrizeDays`, not 0 once it was received.
using SignInPrizeFlags = std::array<int, kSignInPrizeDays.size()>;

/// The total that the next prize asks for; 0 when all were received.
int nextSignInPrize(const SignInPrizeFlags& received);
/// Marks the next prize. The last one starts a new round, with no prize received and no day signed.
void receiveSignInPrize(SignInPrizeFlags& received, int& daysSigned);

}  // namespace game
