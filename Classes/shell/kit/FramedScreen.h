#pragma once

#include "shell/kit/FullScreen.h"
#include "shell/kit/Panel.h"

namespace game {

struct FrameStyle {
    std::string title;
    std::string_view picture = "secLVchaArmyBgN.png";
    /// By default the event frame's 880 x 559 for that picture, and any other picture's own size.
    std::optional<Stretch> size;
    Transition transition = Transition::Slide;
};

/// The full screen of events and alliance business: one large panel, held by two mechanical arms, with a title and a
/// close button.
class FramedScreen : public FullScreen {
public:
    explicit FramedScreen(FrameStyle style);

    ui::Panel& panel() const { return panel_; }

private:
    ui::Panel& panel_;
};

}  // namespace game
