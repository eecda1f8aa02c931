#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The hub's tab for the player's own alliance: its introduction, members, donation ranking and applicants. Each of the
/// four keeps itself up to date.
class UnionMsgLayer final : public Layer {
public:
    explicit UnionMsgLayer(Size size);
};

}  // namespace game
