/*
 * Keeps the best stars of each level won, and derives from them which levels are open and what the
 * client is shown.
 */
#include "sandbox/battle/StoryProgress.h"

#include <algorithm>

#include "battle/rules/Campaign.h"

namespace sandbox {

int StoryProgress::Chapter::stars() const {
    int total = 0;
    for (const auto& [level, best] : starsByLevel) total += best;
    return total;
}

// A lookup adds no entry, so `chapters` keeps only those with a victory.
StoryProgress::Chapter StoryProgress::chapter(int id) const {
    const auto found = chapters.find(id);
    return found == chapters.end() ? Chapter() : found->second;
}

bool StoryProgress::isOpen(int id, int level) const {
    if (level > 1) return chapter(id).starsByLevel.contains(level - 1);
    // The first level of chapter 2 needs the last level of chapter 1.
    return id == 1 || chapter(id - 1).starsByLevel.contains(kLevelsPerChapter);
}

void StoryProgress::recordVictory(int chapter, int level, int stars) {
    // A new entry starts at 0, and its mere presence opens the next level, so defeats must not be
    // recorded.
    int& best = chapters[chapter].starsByLevel[level];
    best = std::max(best, stars);
}

Json StoryProgress::summaryJson() const {
    Json rows = Json::array();
    for (const auto& [id, chapter] : chapters)
        rows.push(Json::array({id, chapter.starsByLevel.size(), chapter.stars()}));
    return rows;
}

Json pairsJson(const std::map<int, int>& values) {
    return Json::arrayOf(values, [](const auto& entry) { return Json::array({entry.first, entry.second}); });
}

}  // namespace sandbox
