#pragma once

#include <vector>

#include "commander/rules/Skills.h"

namespace sandbox {

/// A player's commander skills, in type order.
struct SkillLevels {
    SkillLevels() {
        for (int type = 1; type <= game::kSkillCount; ++type) skills.push_back({.type = type});
    }

    std::vector<game::SkillsData> skills;
};

}  // namespace sandbox
