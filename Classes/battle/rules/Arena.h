#pragma once

#include <string>

/// The rows of the arena and of the leaderboards.
namespace game {

/// The challenges that every day starts with.
inline constexpr int kDailyChallenges = 5;

inline constexpr int kArenaUnlockLevel = 10;
/// In gems.
inline constexpr int kChallengePrice = 20;
/// The rows of a page of a leaderboard, and of all its pages.
inline constexpr int kLeaderboardPage = 20;
inline constexpr int kLeaderboardLength = 100;

/// Whether a player who has `total` challenges today, and may buy `allowance` a day, can buy another.
constexpr bool canBuyChallenge(int total, int allowance) {
    return total - allowance < kDailyChallenges;
}

/// A gem for each full ten seconds.
constexpr int coolDownPrice(int seconds) {
    return seconds > 0 ? seconds / 10 : 0;
}

/// "01:05"; "00:00" when nothing is left.
std::string coolDownText(int seconds);
/// "01:05:09"; "00:00" when nothing is left.
std::string settlementText(int seconds);

/// An opponent on offer.
struct ChallengeData {
    int id = 0;
    int rank = 0;
    int level = 0;
    /// What that rank is paid at a settlement.
    int reward = 0;
    std::string name;
};

struct RankingListData {
    int key = 0;
    std::string rankText;
    std::string name;
    std::string levelText;
    /// Battle power, or stars on the story board.
    int value = 0;
};

}  // namespace game
