#pragma once

#include <vector>

#include "base/rules/ResourceType.h"
#include "shell/kit/Bars.h"
#include "shell/kit/SideScreen.h"
#include "shell/kit/UnfoldingList.h"

namespace game {

/// The overview of the player's resources: what is safe from plunder, the gems, and for each resource its stock, its
/// output and its running boost. A resource's row unfolds into the items that boost it.
class WarehouseDetailLayer final : public SideScreen {
public:
    static WarehouseDetailLayer* getInstance() { return Live<WarehouseDetailLayer>::get(); }

    WarehouseDetailLayer();

    void updateGemsLaberl();

private:
    struct ResourceRow {
        ResourceType resource;
        ui::FillBar* stock;
        Label* output;
        Label* time;
    };

    void addGemsRow();
    void addResourceRow(ResourceType resource);
    void updateStock();
    /// The boosts' countdowns, and the outputs that depend on them.
    void updateTime();

    Live<WarehouseDetailLayer> live_{this};
    ui::UnfoldingList* list_;
    Label* gems_;
    std::vector<ResourceRow> rows_;
};

}  // namespace game
