#pragma once

#include "commander/rules/Genes.h"
#include "shell/kit/Layer.h"

namespace game {

/// Alters a gene: materials for one more alteration level, up to `kMaxAlterLevel`. Unless it is protected, the gene
/// loses some of its strengthening.
class GeneReformLayer final : public Layer {
public:
    /// `onAltered` runs once the model has changed.
    GeneReformLayer(Size size, GeneStruct gene, std::function<void()> onAltered);

    /// Rebuilds the tab from the model, with the protection off.
    void initUI();

private:
    void updatePropertyLabel();
    void addProtection();

    void reformItemCallback();
    void geneReformRequestCompleted(const Reply& reply);

    GeneStruct gene_;
    std::function<void()> onAltered_;
    bool useRepair_ = false;
};

}  // namespace game
