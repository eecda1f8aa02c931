#pragma once

#include <cstdint>

/// How experience turns into levels, and levels into the size of an army.
namespace game {

struct ConfigTables;

inline constexpr int kMaxHeroLevel = 50;
inline constexpr int kMaxVipLevel = 10;
inline constexpr int kMaxPrestigeLevel = 50;
/// The hero level that opens the genes and their dungeon.
inline constexpr int kGeneSystemLevel = 8;
/// Energy recovers a point at a time, up to the ceiling; purchases may take it higher.
inline constexpr int kEnergyCeiling = 20;
inline constexpr int kEnergyRecoverySeconds = 1800;

struct LevelProgress {
    int level = 0;
    int exp = 0;

    bool operator==(const LevelProgress&) const = default;
};

/// Each gives `progress` after every level-up that its experience pays for. A hero or prestige level uses its
/// experience up; VIP experience is cumulative. Experience beyond the highest level stays.
LevelProgress raiseHeroLevel(const ConfigTables& tables, LevelProgress progress);
LevelProgress raiseVipLevel(const ConfigTables& tables, LevelProgress progress);
LevelProgress raisePrestigeLevel(LevelProgress progress);
/// The experience that leaves a prestige level.
int prestigeNeedExp(int level);

/// The stored rank unless it is 0; then the highest that is earned, or 0.
int medalsLevel(const ConfigTables& tables, int storedLevel, std::int64_t totalMedals, int heroLevel);

/// The three shares of an army's size. A rank without a row adds nothing.
int armySizeOfHeroLevel(int level);
int armySizeOfCaptainLevel(int level);
int armySizeOfMedalsLevel(const ConfigTables& tables, int level);
int armySize(const ConfigTables& tables, int heroLevel, int captainLevel, int medalsLevel);

}  // namespace game
