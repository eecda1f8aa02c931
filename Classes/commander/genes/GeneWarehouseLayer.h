#pragma once

#include "shell/kit/Layer.h"
#include "shell/kit/Tabs.h"

namespace game {

/// The gene screen's warehouse tab: the spare genes, the chips and the materials, with the batch break-down and the
/// batch composition. The list in view follows the model; entries beyond its last cell are not shown.
class GeneWarehouseLayer final : public Layer {
public:
    explicit GeneWarehouseLayer(Size size);

    static GeneWarehouseLayer* getInstance() { return Live<GeneWarehouseLayer>::get(); }

    /// Rebuilds the list in view, from its top. There is none until the inventory has been loaded.
    void initScrollCell();

private:
    enum class Tab { Genes, Chips, Materials };

    Tab currentTab() const { return static_cast<Tab>(tabs_.selected()); }
    void initBatchItem();
    void syntDefinedItemCallback();
    void syntSocketRequestCompleted(const Reply& reply);

    Live<GeneWarehouseLayer> live_{this};
    ui::Tabs& tabs_;
    Node& bar_;
    Node* batchCompose_ = nullptr;
};

}  // namespace game
