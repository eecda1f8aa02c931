/*
 * Builds the shared frame, ties its closing to UnionChanged and lets a subclass add header tabs.
 */
#include "alliance/UnionScreen.h"

#include "shell/Locallanguage.h"

namespace game {
UnionScreen::UnionScreen(std::string_view titleKey) : FramedScreen({.title = tr(titleKey)}) {
    listen({DispatchMsgType::UnionChanged}, [this] { close(); });
}

ui::Tabs& UnionScreen::addTabs() {
    constexpr float kLeft = 0.46f;
    // On a panel 1000 wide the tabs start at 460, so the title gets 416.
    if (Node* title = panel().child("title")) title->shrinkToFit({kLeft * panel().width() - 44, title->height()});
    return panel().add(ui::tabs(ui::kHeaderTabs), at(kLeft, 1, Anchor::Left).offset(0, -38).z(2));
}

}  // namespace game
