#pragma once

#include "engine/widgets/TableView.h"
#include "production/rules/Research.h"
#include "shell/Prelude.h"

namespace game {

/// The laboratory's list of researches, those under way first: each can be started, or else cancelled or finished for
/// gems. A row reads the models when it is built; only the bars move between two calls of `updateView`.
class LaboratoryDetailedLayer final : public Node {
public:
    explicit LaboratoryDetailedLayer(Size size);

    void updateView() { table_->reload(); }
    /// Whether the player meets the needs of the level after `level`. Never at the last level.
    static bool canResearch(ResearchType type, int level);

private:
    void fillCell(Node& cell, const LabSortDataStruct& research);
    void showIdle(Node& row, const LabSortDataStruct& research, int level);
    void showUnderWay(Node& row, ResearchType type);

    Live<LaboratoryDetailedLayer> live_{this};
    TableView* table_;
};

}  // namespace game
