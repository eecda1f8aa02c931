#include "sandbox/battle/StoryProgress.h"

#include <algorithm>

namespace sandbox {

int StoryProgress::Chapter::stars() const {
    int total = 0;
    for (const auto& [level, best] : starsByLevel) total += best;
    return total;
}

void StoryProgress::recordVictory(int chapter, int level, int stars) {
    int& best = chapters[chapter].starsByLevel[level];
    best = std::max(best, stars);
}

Json StoryProgress::summaryJson() const {
    Json rows = Json::array();
    for (const auto& [id, chapter] : chapters)
        rows.push(Json::array({id, chapter.starsByLevel.size(), chapter.stars()}));
    return rows;
}

}  // namespace sandbox
