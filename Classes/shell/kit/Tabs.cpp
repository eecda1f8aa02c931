/*
 * Runs a strip of buttons in which choosing one disables it, enables the rest and swaps the
 * visible pane. Taps and callers both arrive at select, which restyles the buttons, builds a
 * missing pane, and then calls the tab's own callback before the strip's. Adding a tab or changing
 * its visibility ends in layOut, which sizes the strip for the visible tabs and places them from
 * its top-left corner.
 */
#include "shell/kit/Tabs.h"

namespace game::ui {
namespace {

TextStyle captionStyle(const TabStyle& style, bool chosen) {
    return font(style.fontSize).colored(chosen ? style.onColor : style.offColor).shadowed({1, -1});
}

}  // namespace

Tabs::Tabs(const TabStyle& style) : style_(style) {}

Button& Tabs::addTab(std::string caption, std::function<void()> onSelect) {
    const int index = count();
    const Button::Faces faces{std::string(style_.off), std::string(style_.pressed), std::string(style_.on)};
    Button& added = add(button(
        faces, std::move(caption), [this, index] { select(index); }, captionStyle(style_, false)));
    added.setName(fmt::format("tab{}", index + 1));
    // Each tab is drawn over the next, so a count badge on a tab's right edge stays in view over its neighbour.
    added.setZOrder(-index);
    if (style_.width > 0) added.setSize({style_.width, added.height()});
    tabs_.push_back({.button = &added, .onSelect = std::move(onSelect)});
    layOut();
    return added;
}

Button& Tabs::addPane(std::string caption, std::function<Node&()> build) {
    Button& added = addTab(std::move(caption));
    tabs_.back().build = std::move(build);
    return added;
}

void Tabs::select(int index) {
    if (index < 0 || index >= count()) return;
    selected_ = index;
    for (int i = 0; i < count(); ++i) {
        const Tab& tab = tabs_[i];
        tab.button->setEnabled(i != index);
        if (const Label* caption = tab.button->caption()) {
            tab.button->setCaption(caption->text(), captionStyle(style_, i == index));
        }
        if (tab.pane) tab.pane->setVisible(i == index);
    }
    // A copy, since the callbacks may add tabs.
    const Tab chosen = tabs_[index];
    if (chosen.build && !chosen.pane) {
        Node& pane = chosen.build();
        // The builder may itself select another tab, in which case this pane has to start hidden.
        pane.setVisible(selected_ == index);
        // Indexed afresh, since tabs added by the builder may have moved the vector's storage.
        tabs_[index].pane = pane;
    }
    if (chosen.onSelect) chosen.onSelect();
    if (onSelect) onSelect(index);
}

void Tabs::setTabVisible(int index, bool visible) {
    if (index < 0 || index >= count()) return;
    tabs_[index].button->setVisible(visible);
    layOut();
}

void Tabs::layOut() {
    // Needs at least one tab, which both callers ensure: addTab appends first, and setTabVisible
    // has checked its index. The first tab's size stands for all.
    const Size each = tabs_.front().button->size();
    const Vec2 step = style_.vertical ? Vec2{0, each.height + style_.gap} : Vec2{each.width + style_.gap, 0};
    Vec2 used;
    for (const Tab& tab : tabs_) {
        if (tab.button->isVisible()) used += step;
    }
    // The last tab has no gap after it. Three visible tabs, 240 wide with a gap of 5, give used.x
    // = 735 and a width of 240 + 735 - 245 = 730.
    setSize({each.width + used.x - step.x, each.height + used.y - step.y});

    Vec2 corner{0, height()};
    for (const Tab& tab : tabs_) {
        if (!tab.button->isVisible()) continue;
        tab.button->place(atPoint(corner, Anchor::TopLeft));
        corner += {step.x, -step.y};
    }
}

std::unique_ptr<Tabs> tabs(const TabStyle& style) {
    return std::make_unique<Tabs>(style);
}

}  // namespace game::ui
