#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The rewards of a role's first seven days: a card for each, which can be claimed from its day on.
class SevenDayPage final : public Layer {
public:
    explicit SevenDayPage(Size size);
};

}  // namespace game
