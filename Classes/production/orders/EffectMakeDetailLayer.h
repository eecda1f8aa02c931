#pragma once

#include "production/orders/OrderPanel.h"
#include "production/rules/EffectStruct.h"

namespace game {

/// Says what a prop does, and orders it for infect and honour badges. It opens at one piece.
class EffectMakeDetailLayer final : public OrderPanel {
public:
    EffectMakeDetailLayer(Size size, const EffectStruct& recipe);

private:
    static Offer offerOf(const EffectStruct& recipe);
};

}  // namespace game
