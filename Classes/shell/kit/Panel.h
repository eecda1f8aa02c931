#pragma once

#include "shell/kit/Buttons.h"
#include "shell/kit/Widgets.h"

namespace game::ui {

/// The plate of a popup or a framed screen: a nine-slice with a title at its top left and a close button, named
/// "close", at its top right. Both keep their corners when the panel is resized.
class Panel final : public NineSlice {
public:
    /// What the title and the close button take of the panel's height.
    static constexpr float kHeaderHeight = 70;

    Panel(std::string_view picture, Size size);

    /// An empty title takes no label.
    void setTitle(std::string title, const TextStyle& style = titleFont(30));
    Button& addCloseButton(std::function<void()> onClose);

private:
    void onResized() override;
    void placeHeader();

    Label* title_ = nullptr;
    Button* close_ = nullptr;
};

/// Adds a panel to the middle of a screen, inside a holder that scales it down when the visible area is too small.
Panel& addPanel(Node& screen, std::string_view picture, Stretch size);

}  // namespace game::ui
