#pragma once

#include "shell/kit/Buttons.h"

namespace game::ui {

/// The look of a tab strip.
struct TabStyle {
    std::string_view off;
    std::string_view pressed;
    std::string_view on;
    float fontSize = 24;
    float gap = 5;
    /// Where not 0, every tab is stretched to this width.
    float width = 0;
    Color offColor = color::kSteel;
    Color onColor = color::kPaleYellow;
    bool vertical = false;

    /// The same look with other caption colours.
    constexpr TabStyle colored(Color off, Color on) const {
        TabStyle style = *this;
        style.offColor = off;
        style.onColor = on;
        return style;
    }
    /// The same look with every tab this wide.
    constexpr TabStyle widened(float tabWidth) const {
        TabStyle style = *this;
        style.width = tabWidth;
        return style;
    }
};

/// The large tabs that stand on a panel, and the small ones of the bar inside it.
inline constexpr TabStyle kMainTabs{"secLVBn-off.png", "", "secLVBn-on.png"};
inline constexpr TabStyle kSubTabs{"secLVtagBn-Off.png", "secLVtagBn-OnPress.png", "secLVtagBn-On.png", 20};
/// The tabs on a full screen's top edge, beside its title: the chosen one in white.
inline constexpr TabStyle kHeaderTabs{.off = "hdbn02.png",
                                      .on = "hdbn01.png",
                                      .fontSize = 22,
                                      .gap = 13,
                                      .offColor = color::kBeige,
                                      .onColor = color::kWhite};

/// A strip of tabs, counted from 0 and named "tab1", "tab2"... The chosen tab is the disabled one. None is chosen until
/// `select`; an index out of range is ignored.
class Tabs final : public Node {
public:
    explicit Tabs(const TabStyle& style = kMainTabs);

    Button& addTab(std::string caption, std::function<void()> onSelect = {});
    /// A tab with a pane of its own. `build` adds the pane to the screen and returns it; it runs when the tab is first
    /// chosen, and from then on the pane is only shown and hidden.
    Button& addPane(std::string caption, std::function<Node&()> build);

    /// As a tap would, without the sound.
    void select(int index);
    /// -1 before the first `select`.
    int selected() const { return selected_; }
    int count() const { return static_cast<int>(tabs_.size()); }
    Button& tab(int index) const { return *tabs_.at(index).button; }
    /// The others close the gap.
    void setTabVisible(int index, bool visible);

    /// Runs after any tab has been chosen.
    std::function<void(int index)> onSelect;

private:
    struct Tab {
        Button* button;
        std::function<void()> onSelect;
        std::function<Node&()> build;
        Weak<Node> pane;
    };

    void layOut();

    TabStyle style_;
    std::vector<Tab> tabs_;
    int selected_ = -1;
};

std::unique_ptr<Tabs> tabs(const TabStyle& style = kMainTabs);

}  // namespace game::ui
