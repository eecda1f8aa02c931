#pragma once

#include <array>
#include <string_view>

/// The prices of what the commander screen offers.
namespace game {

inline constexpr int kRenameGems = 200;
inline constexpr int kSkillResetGems = 28;

/// A way to buy prestige experience. A player may take one a day.
struct PrestigeOffer {
    int type;  ///< As the request names it.
    std::string_view nameKey;
    int prestige;
    int cost;
    bool inGems;  ///< Otherwise in infect.
};

inline constexpr std::array<PrestigeOffer, 4> kPrestigeOffers{{
    {1, "L_kyzz", 20, 1000, false},
    {2, "L_clgz", 80, 10, true},
    {3, "L_yqgz", 400, 40, true},
    {4, "L_rcyj", 1000, 90, true},
}};

/// The chance of raising the command level: the table's rate, raised by the VIP's share of it.
constexpr float captainUpgradeChance(float rate, float vipBonus) {
    return rate * (1 + vipBonus);
}

/// A table's rate in whole percent, cut off. The nudge is for rates such as 0.01, whose float lies just below them.
constexpr int wholePercent(float rate) {
    return static_cast<int>(rate * 100.0 + 0.001);
}

}  // namespace game
