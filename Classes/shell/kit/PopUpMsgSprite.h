#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

namespace game {

/// The toast: a text on a plate that pops up, stays a moment, floats away and removes itself. See `toast`.
///
/// It never lies over the panel of an open alert, whose message the player has to read: while one is open, whether it
/// came before the toast or after, the toast stands in the room above the panel, or as near to it as the view allows.
/// Nor does a later toast hide an earlier one that is still up: the new one shows at once where it was put, and the
/// earlier one steps up above it, so both can be read while each keeps its own time.
class PopUpMsgSprite final : public NineSlice {
public:
    explicit PopUpMsgSprite(std::string text);

private:
    static Action createAnimate();
    /// Places the toasts among `parent`'s children, the latest first, each clear of the alert and of the later ones.
    static void settle(Node& parent);
    /// Where the plate lies at its full size, whatever its pop has reached.
    Rect plate() const;
    void keepOffAlert();
    /// Lifts the toast, if need be, until it lies clear of every one of `later`.
    void standAbove(const std::vector<PopUpMsgSprite*>& later);

    /// Later toasts have higher numbers.
    std::uint64_t made_;
};

}  // namespace game
