/*
 * Turns experience into hero, VIP and prestige levels, and levels into army size. Hero and
 * prestige share one loop that pays for levels out of the experience, while VIP compares an
 * untouched total with thresholds. The army size is the sum of three shares, two from formulas and
 * one from the medals table.
 */
#include "base/rules/Progression.h"

#include <algorithm>

#include "base/rules/Saturate.h"
#include "shell/rules/ConfigTables.h"

namespace game {
namespace {

/// Far above any real level: it only bounds the work for a nonsensical one.
constexpr int kHighestCountedLevel = 1000;

// `costOf` gives the price of leaving a level. With the prestige prices, level 1 with 350
// experience pays 100 and 200 and ends at level 3 with 50 left. Prestige level 0 costs nothing, so
// it becomes level 1 at once.
template <class Cost>
LevelProgress spendOnLevels(LevelProgress progress, int maxLevel, Cost costOf) {
    progress.level = std::max(progress.level, 0);
    while (progress.level < maxLevel && progress.exp >= costOf(progress.level)) {
        progress.exp = saturatingSubtract(progress.exp, costOf(progress.level));
        ++progress.level;
    }
    return progress;
}

}  // namespace

LevelProgress raiseHeroLevel(const ConfigTables& tables, LevelProgress progress) {
    return spendOnLevels(progress, kMaxHeroLevel,
                         [&](int level) { return tables.getFixedPlayerExpLevelData(level).upgradeNeedExp; });
}

LevelProgress raiseVipLevel(const ConfigTables& tables, LevelProgress progress) {
    progress.level = std::max(progress.level, 0);
    while (progress.level < kMaxVipLevel && progress.exp >= tables.getFixedLevelVipData(progress.level + 1).needExp) {
        ++progress.level;
    }
    return progress;
}

LevelProgress raisePrestigeLevel(LevelProgress progress) {
    return spendOnLevels(progress, kMaxPrestigeLevel, prestigeNeedExp);
}

int prestigeNeedExp(int level) {
    return saturatingMultiply(level, 100);
}

int medalsLevel(const ConfigTables& tables, int storedLevel, std::int64_t totalMedals, int heroLevel) {
    if (storedLevel != 0) return storedLevel;
    return std::max(tables.getFixedMedalsData(totalMedals, heroLevel, true).level, 0);
}

// Levels up to 1 give 5. Level 5 gives 5 + 1 + 1 + 1 + 2 = 10, as each fifth level raises the step
// by one.
int armySizeOfHeroLevel(int level) {
    int size = 5;
    for (int reached = 2; reached <= std::min(level, kHighestCountedLevel); ++reached) size += 1 + reached / 5;
    return size;
}

int armySizeOfCaptainLevel(int level) {
    // A level is worth 2 in the first ten, one more in each further ten, and never more than 7.
    int size = 0;
    // Level 11 gives 10 * 2 + 3 = 23.
    for (int passed = 0; passed < std::min(level, kHighestCountedLevel); ++passed) size += std::min(2 + passed / 10, 7);
    return size;
}

int armySizeOfMedalsLevel(const ConfigTables& tables, int level) {
    const MedalsConfig rank = tables.getFixedMedalsData(level);
    return rank.level < 0 ? 0 : rank.armyNum;
}

// The first two shares are bounded by kHighestCountedLevel, so their plain sum fits an int. The
// medals share comes from a table and needs the saturating addition.
int armySize(const ConfigTables& tables, int heroLevel, int captainLevel, int medalsLevel) {
    return saturatingAdd(armySizeOfHeroLevel(heroLevel) + armySizeOfCaptainLevel(captainLevel),
                         armySizeOfMedalsLevel(tables, medalsLevel));
}

}  // namespace game
