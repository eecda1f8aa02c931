#pragma once

#include "shell/kit/SideScreen.h"

namespace game {

/// The war centre: the list of war modes, of which the arena is the only one.
class WarfareCeneterLayer final : public SideScreen {
public:
    WarfareCeneterLayer();
};

}  // namespace game
