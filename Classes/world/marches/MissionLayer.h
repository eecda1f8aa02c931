#pragma once

#include <vector>

#include "engine/widgets/TableView.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Widgets.h"
#include "world/rules/March.h"

namespace game {

namespace ui {
class FillBar;
}

/// The pane that lists the player's marches with their progress. An army that stays at its target can be recalled; one
/// that is on its way can be hurried for gems. Only the rows in view exist.
class MissionLayer final : public Layer {
public:
    explicit MissionLayer(Size size);

private:
    struct Row {
        MarchMission march;
        /// Null out of view, or in an unknown state.
        Weak<ui::FillBar> bar{};
        /// Before the value; empty for a march to a base.
        std::string caption{};
    };

    void initScrollViewCell();
    NodePtr createSpr(Row& shown);
    void updateTime();
    static void showProgress(const Row& row);

    void backItemCallback(int id);
    void completedImmediatelyItemCallback(int id, MarchState leg);

    TableView* list_;
    Label* emptyText_;
    std::vector<Row> rows_;
};

}  // namespace game
