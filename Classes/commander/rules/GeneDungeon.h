#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The stages of the gene dungeon, and when they open.
namespace game {

inline constexpr const char* kGeneCopyFile = "config_geneCopy.plist";
inline constexpr int kGeneCopyFullStars = 3;
inline constexpr int kGeneCopyResetGems = 98;
/// What a stage's first attack of the day costs.
inline constexpr int kGeneCopyEnergy = 1;
/// The lowest VIP level that may sweep.
inline constexpr int kGeneCopySweepVip = 4;

struct GeneCopyStruct {
    std::string name{};
    int star = 0;
    bool isFirstAtk = true;  ///< The next attack costs energy.
    bool canAtk = false;
    int id = -1;                            ///< The stage number; -1: no such stage.
    std::array<std::string, 4> objsFall{};  ///< Text keys of the drops; may be empty.

    bool canSweep() const { return canAtk && star == kGeneCopyFullStars; }
};

/// The hero level at which a stage opens.
constexpr int geneCopyUnlockLevel(int stage) {
    return 3 * stage + 5;
}

/// The stages of the table in ascending order, closed, each with its text key for a name.
std::vector<GeneCopyStruct> parseGeneCopyStages(const engine::Json& table);

}  // namespace game
