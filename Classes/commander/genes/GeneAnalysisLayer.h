#pragma once

#include "commander/rules/Genes.h"
#include "shell/kit/Popup.h"

namespace game {

enum class AnalysisType { Genes = 1, Chips };

/// Credits what the reply to a break-down gives, materials and, for genes, infect, and says what that was.
void creditAnalysis(const Reply& reply, AnalysisType type);

/// Breaks down one gene of the warehouse or one whole stack of chips, after showing what that gives. A refusal leaves
/// it open.
class GeneAnalysisLayer final : public Popup {
public:
    explicit GeneAnalysisLayer(const GeneStruct& gene);
    explicit GeneAnalysisLayer(const GeneChipStruct& chip);

private:
    /// One thing that comes back.
    struct Yield {
        std::string awardKey;
        std::string name;
        std::int64_t amount;
    };

    static std::vector<Yield> yieldsOf(const GeneStruct& gene);
    GeneAnalysisLayer(std::string title, const std::vector<Yield>& yields);

    /// `send` runs on confirming; for a precious quality, only after one more question.
    void addButtons(int quality, std::function<void()> send);
    void analysisSocketRequestCompleted(const Reply& reply, AnalysisType type, const std::function<void()>& erase);
};

}  // namespace game
