#pragma once

#include <map>
#include <vector>

#include "commander/genes/GeneAnalysisLayer.h"
#include "shell/kit/Choices.h"

namespace game {

/// Breaks down every spare gene, or every stack of chips, of the qualities that the player ticks. A refusal leaves it
/// open.
class GeneAnalysisAllLayer final : public Popup {
public:
    explicit GeneAnalysisAllLayer(AnalysisType type);

private:
    bool ofGenes() const { return type_ == AnalysisType::Genes; }
    NodePtr createItem(int quality);
    void select(int quality, bool on);
    void selectAllItemCallback();

    void defineItemCallback();
    void defineCallback();
    void analysisSocketRequestCompleted(const Reply& reply);

    AnalysisType type_;
    /// By quality.
    std::map<int, ui::Toggle*> toggles_;
    /// In the order of ticking.
    std::vector<int> selected_;
};

}  // namespace game
