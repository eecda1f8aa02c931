#pragma once

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

namespace game {

/// The toast: a text on a plate that pops up, stays a moment, floats away and removes itself. See `toast`.
///
/// It never lies over the panel of an open alert, whose message the player has to read: while one is open, whether it
/// came before the toast or after, the toast stands in the room above the panel, or as near to it as the view allows.
class PopUpMsgSprite final : public NineSlice {
public:
    explicit PopUpMsgSprite(std::string text);

private:
    static Action createAnimate();
    void keepOffAlert();
};

}  // namespace game
