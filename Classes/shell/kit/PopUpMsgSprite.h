#pragma once

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

namespace game {

/// The toast: a text on a plate that pops up, stays a moment, floats away and removes itself. See `toast`.
class PopUpMsgSprite final : public NineSlice {
public:
    explicit PopUpMsgSprite(std::string text);

private:
    static Action createAnimate();
};

}  // namespace game
