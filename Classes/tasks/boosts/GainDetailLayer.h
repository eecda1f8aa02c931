#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"
#include "tasks/rules/Items.h"

namespace game {

/// The items under an unfolded row of the boost list or the warehouse. One that the player owns is used, any other is
/// bought and used at once. The panel may go at any moment: what it has begun is completed without it.
class GainDetailLayer final : public Node {
public:
    /// Empty for an unknown kind.
    GainDetailLayer(GainType kind, Size size, bool warehouse);

    /// Shows the present counts.
    void initUI();

private:
    NodePtr createGainSpr(ItemId item, float height);
    void addUseMenu(Node& row, ItemId item);

    GainType kind_;
    std::vector<ItemId> items_;
};

}  // namespace game
