#pragma once

#include "production/orders/OrderPanel.h"

namespace game {

/// An order panel that shows the monster to be made, with its strength and the way to its details.
class MonsterOrderPanel : public OrderPanel {
protected:
    MonsterOrderPanel(Size size, int type, int level, Offer offer);

    /// The four resources that go into a monster.
    static std::vector<Ingredient> resourcesOf(const ResourcesData& cost, std::string_view virusKey);
};

}  // namespace game
