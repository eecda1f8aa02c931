#pragma once

#include "shell/kit/FramedScreen.h"

namespace game {

/// The game's manual: six topics, each built when it is first chosen and then kept as the player left it.
class HelpLayer final : public FramedScreen {
public:
    HelpLayer();
};

}  // namespace game
