#pragma once

#include "alliance/rules/UnionRecords.h"

/// The arithmetic of alliances: size, activity, technologies and donations.
namespace game {

inline constexpr int kMaxDeputyLeaders = 2;
/// Where the alliance and each of its technologies stop.
inline constexpr int kMaxUnionLevel = 40;

/// Technologies run from the first of these to the second. The first is the alliance's own level; the second has no
/// level, and donating to it raises funds instead.
inline constexpr int kUnionLevelTech = 1;
inline constexpr int kUnionFundTech = 17;

constexpr bool techHasLevels(int type) {
    return type >= kUnionLevelTech && type < kUnionFundTech;
}

inline constexpr int kUnionPveChapters = 5;
inline constexpr int kUnionPveStagesPerChapter = 5;

int getMaxMembersByLevel(int level);

/// 1 to 5.
int unionActiveLevel(int activityExp);
/// The activity experience that is left after a night.
int decayedActivityExp(int activityExp);

/// The experience that takes a technology from `level` to the next; 0 for one without levels.
int getFixedTecnologyExp(int type, int level);
/// The same as a technology's bar has it: at the last level, that of the step before.
int getTotalExp(int type, int level);
/// The alliance level that unlocks a technology; 0 for one that is always open.
int getTechLimitLevel(int type);
/// The technology with `exp` added: one level higher at most, and without experience at the last level.
UnionTechStruct withTechExp(UnionTechStruct tech, int exp);

/// What one donation costs, in gems or in its resource, and what it brings.
struct UnionDonation {
    int cost = 0;
    int techExp = 0;
    int contribution = 0;
    int prestige = 0;
    int honour = 0;
    int fund = 0;

    bool operator==(const UnionDonation&) const = default;
};

inline constexpr int kUnionDonationTiers = 6;

constexpr bool mayDonateGems(int vipLevel) {
    return vipLevel > 0;
}

/// `times` counts today's donations of the resource, this one included; it is brought within the tiers.
UnionDonation getContributionSpendGet(int techType, int times, bool useGold);

/// An absence, rounded up; no absence at all counts as the first hour and the first day.
int offlineHours(int minutes);
int offlineDays(int minutes);

}  // namespace game
