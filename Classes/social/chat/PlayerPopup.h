#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// The frame that the player card and the two lists of players share.
inline PopupStyle playerPopup(std::string title = {}) {
    return {.title = std::move(title), .size = {1.05_own, 1.56_own}, .dim = 180};
}

}  // namespace game
