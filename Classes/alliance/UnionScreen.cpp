#include "alliance/UnionScreen.h"

#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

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

std::unique_ptr<ui::Button> helpButton(std::string_view textKey, Color color) {
    auto button = ui::button(
        "msg.png", [text = tr(textKey), color] { present(DetailedMsgLayer::create(text, color), z::kAlert); });
    button->setName("help");
    return button;
}

Placement armySlotCell(int slot, Size cell) {
    constexpr int kLineLength = 3;
    return ui::gridCell(2 * (slot % kLineLength) + (slot < kLineLength ? 1 : 0), 2, cell);
}

}  // namespace game
