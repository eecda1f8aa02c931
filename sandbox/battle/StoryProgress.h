#pragma once

#include <map>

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

    /// Keeps the level's best result.
    void recordVictory(int chapter, int level, int stars);
    /// The personal data's "progress": rows of [chapter, levels passed, stars].
    Json summaryJson() const;
};

}  // namespace sandbox
