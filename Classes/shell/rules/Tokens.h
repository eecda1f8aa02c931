#pragma once

#include "shell/rules/Goods.h"

/// The items of the backpack that other things are paid with.
namespace game {

/// Honour badges pay for skills and go into every prop.
inline constexpr int kHonourBadgeType = GoodsType::Other;
inline constexpr int kHonourBadgeCode = 3;

/// A command book pays for one attempt at the next command level.
inline constexpr int kCommandBookType = GoodsType::Other;
inline constexpr int kCommandBookCode = 4;

}  // namespace game
