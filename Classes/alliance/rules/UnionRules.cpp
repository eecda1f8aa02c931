/*
 * Computes alliance limits, activity, technology progress and donations without any state of its
 * own. Technology figures come from tables read through one range-checked lookup, and experience
 * is added and multiplied with saturation, so that huge values stop at the limit of int.
 */
#include "alliance/rules/UnionRules.h"

#include <algorithm>
#include <array>

#include "alliance/rules/UnionActivity.h"
#include "base/rules/Saturate.h"

namespace game {
namespace {

/// A number for each technology, in type order.
using ByTech = std::array<int, kUnionFundTech>;

// Entry 0 belongs to type 1. A step is multiplied by the level plus 1, so the closing 0 leaves the
// fund technology without a cost.
constexpr ByTech kExpSteps{150, 25, 25, 25, 25, 25, 50, 50, 50, 50, 50, 100, 100, 100, 100, 25, 0};
constexpr ByTech kUnlockLevels{0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 30, 26, 30};

int ofTech(const ByTech& numbers, int type) {
    return type >= kUnionLevelTech && type <= kUnionFundTech ? numbers[type - 1] : 0;
}

/// What is lost overnight below the first activity threshold, and from each on.
constexpr std::array kActivityDecay{50, 200, 300, 400, 600};

constexpr std::array<int, kUnionDonationTiers> kDonationCosts{50'000,     400'000,    2'400'000,
                                                              12'000'000, 36'000'000, 60'000'000};

/// At least 1.
int startedUnits(int amount, int unit) {
    // Taking 1 off before dividing rounds up: 60 minutes give 1 hour, 61 give 2. Zero and negative
    // amounts count as 1.
    return (std::max(amount, 1) - 1) / unit + 1;
}

}  // namespace

int getMaxMembersByLevel(int level) {
    // Every second level adds a seat, but the count shifts by one after 30: levels 30, 31 and 32
    // all give 30 members, and 33 gives 31.
    return (level <= 30 ? level : level - 1) / 2 + 15;
}

int unionActiveLevel(int activityExp) {
    // lower_bound counts the thresholds strictly below the value, so 1000 is still level 1 and
    // 1001 is level 2.
    const auto exceeded = std::ranges::lower_bound(kActivityThresholds, activityExp) - kActivityThresholds.begin();
    return 1 + static_cast<int>(exceeded);
}

int decayedActivityExp(int activityExp) {
    // Unlike a level, the faster decay begins at the threshold itself.
    const auto reached = std::ranges::upper_bound(kActivityThresholds, activityExp) - kActivityThresholds.begin();
    // 999 loses 50 and leaves 949, while 1000 loses 200 and leaves 800. The floor matters for
    // totals under 50.
    return std::max(saturatingSubtract(activityExp, kActivityDecay[reached]), 0);
}

int getFixedTecnologyExp(int type, int level) {
    return saturatingMultiply(ofTech(kExpSteps, type), saturatingAdd(level, 1));
}

int getTotalExp(int type, int level) {
    // At level 40 this uses 39, so the bar of type 2 keeps showing 25 * 40 = 1000.
    return getFixedTecnologyExp(type, std::min(level, kMaxUnionLevel - 1));
}

int getTechLimitLevel(int type) {
    return ofTech(kUnlockLevels, type);
}

UnionTechStruct withTechExp(UnionTechStruct tech, int exp) {
    if (!techHasLevels(tech.type) || tech.level >= kMaxUnionLevel) return tech;
    const int need = getFixedTecnologyExp(tech.type, tech.level);
    tech.exp = saturatingAdd(tech.exp, exp);
    // One call raises one level at most, and the surplus stays. Type 2 at level 0 needs 25: adding
    // 80 gives level 1 with 55, though the next step costs only 50. `need` must be read before the
    // level changes.
    if (tech.exp >= need) {
        tech.exp = saturatingSubtract(tech.exp, need);
        ++tech.level;
    }
    if (tech.level >= kMaxUnionLevel) tech.exp = 0;
    return tech;
}

UnionDonation getContributionSpendGet(int techType, int times, bool useGold) {
    // Clamping also keeps the index into the cost table in range. A third donation to an ordinary
    // technology costs 2,400,000 of the resource and gains 3, or costs 15 gems and gains 6. For
    // the fund technology that gain goes into doubled funds, 6 or 12, and no experience.
    const int tier = std::clamp(times, 1, kUnionDonationTiers);
    const int gain = useGold ? 2 * tier : tier;
    const bool forFunds = techType == kUnionFundTech;
    return {.cost = useGold ? 5 * tier : kDonationCosts[tier - 1],
            .techExp = forFunds ? 0 : gain,
            .contribution = gain,
            .prestige = 5 * tier,
            .honour = tier - 1,
            .fund = forFunds ? 2 * gain : gain};
}

int offlineHours(int minutes) {
    return startedUnits(minutes, 60);
}

int offlineDays(int minutes) {
    // Both steps round up: 1441 minutes are 25 started hours, and so 2 days.
    return startedUnits(offlineHours(minutes), 24);
}

}  // namespace game
