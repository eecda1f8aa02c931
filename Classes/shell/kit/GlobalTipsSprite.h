#pragma once

#include "shell/kit/Widgets.h"

namespace game {

/// A banner with one line of text that slides in over a map.
class GlobalTipsSprite final : public Sprite {
public:
    explicit GlobalTipsSprite(std::string_view picture) : Sprite(picture) {}

    void setLabelString(std::string text);
    /// Makes the banner transparent, and returns the action that lowers it into view.
    Action createAnimate();
    /// Waits a second, sinks away and removes the banner.
    static Action createDisApperAni();
    /// Announces a task: rises with the text, waits, sinks and removes itself.
    void setTaskMsg(std::string text);

private:
    Label* label_ = nullptr;
};

}  // namespace game
