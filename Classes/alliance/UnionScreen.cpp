#include "alliance/UnionScreen.h"

#include "shell/Locallanguage.h"

namespace game {
namespace {

constexpr ui::TabStyle kHeaderTabs{.off = "hdbn02.png",
                                   .on = "hdbn01.png",
                                   .fontSize = 22,
                                   .gap = 13,
                                   .offColor = color::kBeige,
                                   .onColor = color::kWhite};

}  // namespace

UnionScreen::UnionScreen(std::string_view titleKey) : FramedScreen({.title = tr(titleKey)}) {
    listen({DispatchMsgType::UnionChanged}, [this] { close(); });
}

ui::Tabs& UnionScreen::addTabs() {
    constexpr float kLeft = 0.46f;
    if (Node* title = panel().child("title")) title->shrinkToFit({kLeft * panel().width() - 44, title->height()});
    return panel().add(ui::tabs(kHeaderTabs), at(kLeft, 1, Anchor::Left).offset(0, -38).z(2));
}

}  // namespace game
