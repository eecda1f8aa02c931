#pragma once

#include "shell/kit/FramedScreen.h"

namespace game {

/// Where every offer to buy gems leads. The client has no payments, so it shows the balance and says so.
class GemsShopLayer final : public FramedScreen {
public:
    GemsShopLayer();
};

}  // namespace game
