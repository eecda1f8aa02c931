/*
 * Reads chapter details and star boxes from JSON rows, and answers from progress rows which
 * chapters are open and which boxes can be claimed. The functions keep no state, and a missing row
 * counts as no progress.
 */
#include "battle/rules/Campaign.h"

#include <algorithm>

namespace game {

using engine::Json;

// The prefix brings its own "_", so the search finds the one between the numbers: "Goods_3_12"
// gives 3 and 12.
std::optional<std::array<int, 2>> numbersAfter(std::string_view prefix, std::string_view key) {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    const auto split = key.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    return std::array{Json(key.substr(0, split)).asInt(), Json(key.substr(split + 1)).asInt()};
}

// A key that matches neither form leaves both pairs at 0, with star and count still set.
MapAwardData readStarBox(const Json& row) {
    MapAwardData box{.star = row[0].asInt(), .count = row[2].asInt()};
    const std::string key = row[1].asString();
    if (const auto buff = numbersAfter("Pve_Buff_", key)) {
        box.buffId = (*buff)[0];
        box.buffLevel = (*buff)[1];
    } else if (const auto goods = numbersAfter("Goods_", key)) {
        box.goodsType = (*goods)[0];
        box.goodsCode = (*goods)[1];
    }
    return box;
}

smallMapData readChapterDetail(int chapter, const Json& reply) {
    smallMapData detail{.chapter = chapter};
    for (const Json& row : reply["award"].items()) detail.awards.push_back(readStarBox(row));
    for (const Json& row : reply["progress"].items()) detail.levels.push_back({row[0].asInt(), row[1].asInt()});
    for (const Json& star : reply["receive"].items()) detail.received.push_back(star.asInt());
    return detail;
}

ChapterData chapterRow(std::span<const ChapterData> rows, int id) {
    const auto row = std::ranges::find(rows, id, &ChapterData::id);
    return row == rows.end() ? ChapterData() : *row;
}

bool isChapterOpen(std::span<const ChapterData> summary, int chapter) {
    return chapter == 1 || chapterRow(summary, chapter - 1).levelsPassed >= kLevelsPerChapter;
}

// Looks only at the last row, so the rows must be in chapter order. Of 10 chapters, a finished 3
// gives 4, an unfinished 3 gives 3, and a finished 10 stays 10.
int currentChapter(std::span<const ChapterData> summary, int chapterCount) {
    if (summary.empty()) return 1;
    const int last = std::clamp(summary.back().id, 1, chapterCount);
    return summary.back().levelsPassed >= kLevelsPerChapter ? std::min(last + 1, chapterCount) : last;
}

StarBoxState starBoxState(int star, int stars, std::span<const int> received) {
    // Checked first, so a claimed box stays claimed whatever the star total.
    if (std::ranges::find(received, star) != received.end()) return StarBoxState::Claimed;
    return stars >= star ? StarBoxState::Ready : StarBoxState::Locked;
}

}  // namespace game
