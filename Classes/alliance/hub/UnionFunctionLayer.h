#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The hub's tab that leads to the shop, the technologies, the dungeon, the event log and the garrison setting. Every
/// member may enter each of them.
class UnionFunctionLayer final : public Layer {
public:
    explicit UnionFunctionLayer(Size size);
};

}  // namespace game
