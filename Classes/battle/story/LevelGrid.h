#pragma once

#include <array>

#include "battle/rules/Campaign.h"
#include "engine/widgets/ScrollView.h"
#include "shell/kit/Buttons.h"

namespace game {

/// A chapter's sixteen levels, four to a row, with their stars. The levels that were won and the next one can be
/// tapped, and that one is marked.
class LevelGrid final : public ScrollView {
public:
    LevelGrid(Size viewSize, int chapter, std::function<void(int level)> onChosen);

    /// Shows the results, and scrolls to the half of the chapter in which the next level lies.
    void show(const std::vector<ChapterData>& results);

private:
    void addStar(Node& level, int stars);
    void addBtnAnimation(ui::Button& level, bool isNext);

    std::array<ui::Button*, kLevelsPerChapter> levels_{};
};

}  // namespace game
