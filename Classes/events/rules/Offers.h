#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "events/rules/Activity.h"
#include "shell/rules/AwardKey.h"

/// What the events cost and promise. The screens only show these awards: what a player gets is in the server's reply.
namespace game {

/// The "backCode" of a claim that comes after its event has stopped paying.
inline constexpr int kClaimTooLate = 104;

// New players
AwardList newPlayerGift();
AwardList reinforcements();

// Monster breeding

/// Breed `kBreedingGoal` of these, for `kBreedingReward` of the next level.
struct BreedingGoal {
    int type;
    int level;

    std::string rewardKey() const;
    /// The text of a `RecordStruct` for claiming it.
    std::string record() const;
    bool operator==(const BreedingGoal&) const = default;
};

inline constexpr int kBreedingReward = 5;
inline constexpr std::array<BreedingGoal, 8> kBreedingGoals{
    {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}};

// Recharge rewards

/// Empty for an unknown tier.
AwardList rechargeReward(RechargeTier tier);

// The lucky draw

enum class DrawType { Single = 1, TenFold };

inline constexpr int kSingleDrawPrice = 28;
inline constexpr int kTenFoldDrawPrice = 252;
/// Clockwise round the ring.
inline constexpr std::array<std::string_view, 10> kDrawPrizes{"Goods_1_22", "Goods_4_3",  "Goods_1_23", "Goods_3_15",
                                                              "Goods_3_7",  "Goods_1_24", "Goods_1_26", "Goods_4_1",
                                                              "Goods_1_25", "Goods_4_4"};

/// The highlight waits, then jumps to a cell of the ring.
struct SpinStep {
    float seconds;
    int cell;
};

/// A lap that speeds up, then a run-out that slows down and ends on `target`.
std::vector<SpinStep> spinSteps(int current, int target);

// The gem wish

struct WishStep {
    int price;
    int leastGain;
    int mostGain;
};

/// The terms of the next wish. They rise over five wishes and then start again.
WishStep wishStep(int wishesMade);

// Exploring

enum class ExploreKind { Single = 1, TenFold, Vip };

inline constexpr int kExploreLevels = 4;

/// In gems, unless it is the free one; 0 for an unknown kind.
int explorePrice(ExploreKind kind);
/// A reply's prizes, each of which comes as {key: amount} or as [key, amount]. Anything else is skipped.
std::vector<ExplorePrize> readExplorePrizes(const engine::Json& record);

// The level road

struct AwardData {
    int level;
    int gems;
    int badges;
    int books;
    int boosts;

    /// Without the amounts that are 0.
    AwardList awards() const;
};

inline constexpr std::array<AwardData, 9> kLevelRoad{{
    {3, 0, 1, 0, 0},
    {5, 5, 3, 0, 0},
    {10, 10, 5, 0, 0},
    {15, 15, 10, 0, 0},
    {16, 20, 0, 1, 0},
    {17, 25, 0, 1, 0},
    {18, 30, 0, 1, 0},
    {19, 40, 0, 3, 0},
    {20, 50, 0, 5, 1},
}};

// The growth plan

inline constexpr int kGrowthPlanPrice = 488;
inline constexpr int kGrowthPlanVipLevel = 2;
inline constexpr std::array kGrowthPlanLevels{10, 15, 20, 25, 30, 35, 40};

/// The gems that one of the plan's levels pays back.
constexpr int growthPlanGems(int level) {
    return level == kGrowthPlanLevels.back() ? 588 : 10 * level;
}

}  // namespace game
