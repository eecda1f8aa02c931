#pragma once

#include "alliance/UnionScreen.h"

namespace game {

/// The alliance shop, where contribution is spent: one tab of everyday goods and one of treasures.
class UnionShopLayer final : public UnionScreen {
public:
    UnionShopLayer();
};

}  // namespace game
