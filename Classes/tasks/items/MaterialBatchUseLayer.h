#pragma once

#include "shell/kit/Popup.h"

namespace game {

struct GoodsConfig;

/// Asks how many of an owned item to use at once.
class MaterialBatchUseLayer final : public Popup {
public:
    /// `onUse` gets 1 to `owned`; closing calls nothing.
    MaterialBatchUseLayer(const GoodsConfig& goods, int owned, std::function<void(int count)> onUse);
};

}  // namespace game
