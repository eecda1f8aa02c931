#pragma once

#include <string>

/// The rows of the arena and of the leaderboards.
namespace game {

/// The challenges that every day starts with.
inline constexpr int kDailyChallenges = 5;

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
