#pragma once

#include "production/orders/OrderListLayer.h"
#include "production/rules/EffectStruct.h"

namespace game {

/// The props of the modulation station; the large ones are listed only for VIPs.
class EffectMakeLayer final : public OrderListLayer {
public:
    explicit EffectMakeLayer(Size size);

private:
    static Product productOf(const EffectStruct& recipe);
};

}  // namespace game
