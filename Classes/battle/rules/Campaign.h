#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The shape of the story campaign, and the records of a player's way through it.
namespace game {

inline constexpr int kLevelsPerChapter = 16;
inline constexpr int kStarsPerLevel = 3;
inline constexpr int kStarsPerChapter = kLevelsPerChapter * kStarsPerLevel;
/// The star totals at which a chapter's boxes open.
inline constexpr std::array<int, 3> kStarBoxes{16, 32, 48};
inline constexpr int kStoryBuffCount = 7;

constexpr int storyBuffLevels(int buffId) {
    return buffId == 1 || buffId == 2 ? 3 : 2;
}

/// Progress in a chapter, or in one of its levels.
struct ChapterData {
    /// The chapter or the level, from 1.
    int id = 0;
    int stars = 0;
    /// 0 for a level.
    int levelsPassed = 0;

    bool operator==(const ChapterData&) const = default;
};

/// A star box. It holds either items or a story buff; the other pair of fields is 0.
struct MapAwardData {
    int star = 0;
    int count = 0;
    int goodsType = 0;
    int goodsCode = 0;
    int buffLevel = 0;
    int buffId = 0;

    bool operator==(const MapAwardData&) const = default;
};

/// The detail of one chapter.
struct smallMapData {
    /// One row for each level that was won.
    std::vector<ChapterData> levels;
    std::vector<MapAwardData> awards;
    /// The `star` of each box already claimed.
    std::vector<int> received;
    int chapter = 0;
};

/// The two numbers of a key such as "Goods_3_12"; empty when the prefix or the second "_" is missing.
std::optional<std::array<int, 2>> numbersAfter(std::string_view prefix, std::string_view key);

/// From [star, award key, count].
MapAwardData readStarBox(const engine::Json& row);
/// From the reply to "getChapterProgress".
smallMapData readChapterDetail(int chapter, const engine::Json& reply);

/// The row of that chapter or level; all zeros when there is none.
ChapterData chapterRow(std::span<const ChapterData> rows, int id);
/// The first chapter is always open, and each other one when all levels of the one before are passed.
bool isChapterOpen(std::span<const ChapterData> summary, int chapter);
/// The last chapter begun or, when that is finished, the next; always 1 to `chapterCount`, which must be positive.
int currentChapter(std::span<const ChapterData> summary, int chapterCount);

enum class StarBoxState { Locked, Ready, Claimed };

/// Of the box that opens at `star`, in a chapter that has `stars`.
StarBoxState starBoxState(int star, int stars, std::span<const int> received);

}  // namespace game
