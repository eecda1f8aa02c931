#pragma once

#include "shell/kit/Panel.h"
#include "shell/kit/Screen.h"

namespace game {

struct PopupStyle {
    std::string title;
    std::string_view picture = "secLVpupBgN.png";
    Stretch size;
    /// The darkness over what is behind.
    std::uint8_t dim = 155;
    bool popsIn = true;
    bool closeButton = true;
};

/// A panel in the middle of the dimmed screen:
///
///     UnionAwardLayer::UnionAwardLayer() : Popup({.title = tr("L_lmjl"), .size = {1_own, 1.9_own}}) { ... }
class Popup : public Screen {
public:
    explicit Popup(PopupStyle style);

    ui::Panel& panel() const { return panel_; }

private:
    ui::Panel& panel_;
};

}  // namespace game
