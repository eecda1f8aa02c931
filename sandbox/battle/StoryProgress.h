#pragma once

#include <map>
#include <set>
#include <utility>

#include "sandbox/Prelude.h"

namespace sandbox {

/// How far a player has come in the story campaign.
struct StoryProgress {
    struct Chapter {
        /// The best result of each level that was won.
        std::map<int, int> starsByLevel;

        int stars() const;
    };

    /// Only those in which a level was won.
    std::map<int, Chapter> chapters;
    /// By chapter and stars.
    std::set<std::pair<int, int>> openedBoxes;
    /// The story buffs that the boxes have given.
    std::map<int, int> buffLevels;

    /// Empty for one that was not begun.
    Chapter chapter(int id) const;
    /// Whether the level before it was won. Chapter and level must exist.
    bool isOpen(int id, int level) const;
    /// Keeps the level's best result.
    void recordVictory(int chapter, int level, int stars);
    /// The personal data's "progress": rows of [chapter, levels passed, stars].
    Json summaryJson() const;
};

/// Rows of [key, value].
Json pairsJson(const std::map<int, int>& values);

}  // namespace sandbox
