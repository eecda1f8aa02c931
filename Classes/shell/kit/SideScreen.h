#pragma once

#include "shell/kit/FullScreen.h"
#include "shell/kit/Tabs.h"
#include "shell/kit/Widgets.h"

namespace game {

/// The full screen with an illustration at its left, a title bar with the close button at its top right, and a panel
/// below that on which tabs may stand.
///
/// The panel is always 820 x 460 inside; on a frame that is not 16:9 it is scaled about its centre to fit.
class SideScreen : public FullScreen {
public:
    /// The panel's centre, as shares of the visible area.
    static constexpr Vec2 kPanelCenter{0.63f, 0.3625f};
    /// The panel's size in the window, after scaling.
    static Size shownPanelSize();

    SideScreen(std::string_view illustration, std::string title, Transition transition = Transition::Slide);

    NineSlice& panel() const { return *panel_; }

protected:
    void setTitle(std::string title);
    /// The strip on the panel's top edge, made on first use.
    ui::Tabs& tabs();
    /// Adds a tab whose pane is a `Pane(panelSize, arguments...)` on the panel, built when the tab is first chosen.
    template <class Pane, class... Arguments>
    ui::Button& addPane(std::string caption, Arguments... arguments) {
        return tabs().addPane(std::move(caption), [this, arguments...]() -> Node& {
            return panel().add(std::make_unique<Pane>(panel().size(), arguments...));
        });
    }

private:
    Label* title_;
    NineSlice* panel_;
    ui::Tabs* tabs_ = nullptr;
};

namespace ui {

/// Adds the bar of small tabs along the top of a panel or pane, and returns its empty strip.
Tabs& addTabBar(Node& panel);

}  // namespace ui
}  // namespace game
