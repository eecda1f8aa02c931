#pragma once

#include <array>

#include "alliance/rules/UnionRules.h"

/// The numbering and the limits of the alliance dungeon.
namespace game {

/// The goods that may be used up in an attack: their type, and the codes behind "useGoodsA" and "useGoodsB".
inline constexpr int kUnionPveGoodsType = 2;
inline constexpr int kUnionPveGoodsA = 10;
inline constexpr int kUnionPveGoodsB = 11;

/// 1 to 25, counted through the chapters.
constexpr int unionPveStageNumber(int chapter, int level) {
    return (chapter - 1) * kUnionPveStagesPerChapter + level;
}

struct UnionPveStage {
    int chapter;
    int level;

    static constexpr UnionPveStage numbered(int number) {
        return {(number - 1) / kUnionPveStagesPerChapter + 1, (number - 1) % kUnionPveStagesPerChapter + 1};
    }
    constexpr int number() const { return unionPveStageNumber(chapter, level); }
};

/// A member's attacks a day, given the extra ones of their VIP level.
constexpr int unionPveDailyAttacks(int vipExtra) {
    return 4 + vipExtra;
}

/// The contribution that a member must hold to open a stage's chest. Only a chapter's last asks for any.
constexpr int unionPveChestContribution(int chapter, int level) {
    constexpr std::array<int, kUnionPveChapters> kByChapter{2, 6, 15, 15, 30};
    const bool guarded = level == kUnionPveStagesPerChapter && chapter >= 1 && chapter <= kUnionPveChapters;
    return guarded ? kByChapter[chapter - 1] : 0;
}

}  // namespace game
