/*
 * Builds a full screen from an illustration, a title bar and a framed panel, scaling the
 * illustration and the panel by the same fit factor. The tab strip joins the panel at the first
 * call of tabs(), so a screen that never asks for it has none. addTabBar is independent of that
 * strip and puts a bar of smaller tabs inside the node it is given.
 */
#include "shell/kit/SideScreen.h"

#include "shell/kit/VisibleRect.h"

namespace game {
namespace {

constexpr std::string_view kPanelPicture = "secLVbg.png";
/// The newbie guide points at the second tab at this share of the panel's width.
constexpr float kSecondTabCenter = 0.483f;

}  // namespace

Size SideScreen::shownPanelSize() {
    return GeneralMethod::getSizeFromImage(kPanelPicture) * VisibleRect::fitScale();
}

SideScreen::SideScreen(std::string_view illustration, std::string title, Transition transition)
    : FullScreen("mainBg.jpg", transition) {
    const float scale = VisibleRect::fitScale();
    add(ui::picture(illustration), inside(Anchor::Left).scaled(scale));

    auto& bar = add(ui::picture("topTextBg.png"), inside(Anchor::TopRight));
    title_ = &bar.add(ui::label(std::move(title), titleFont(32).fitted(0.62f * bar.width())), at(0.47f, 0.54f));
    add(ui::button("closeBn.png", [this] { close(); }), inside(Anchor::TopRight).named("close"));
    onBackKey([this] { close(); });

    panel_ = &add(ui::frame(kPanelPicture), at(kPanelCenter.x, kPanelCenter.y).scaled(scale).named("data_BG"));
}

void SideScreen::setTitle(std::string title) {
    title_->setText(std::move(title));
}

ui::Tabs& SideScreen::tabs() {
    if (!tabs_) {
        ui::TabStyle style = ui::kMainTabs;
        style.width = 240;
        // The second tab's centre lies one and a half tabs and one gap from the strip's left edge.
        // With a panel 820 wide, tabs of 240 and a gap of 5, left is 396.06 - 360 - 5 = 31.06.
        const float left = kSecondTabCenter * panel_->width() - 1.5f * style.width - style.gap;
        tabs_ = &panel_->add(ui::tabs(style), at(0, 1, Anchor::BottomLeft).offset(left, -2).z(-1));
    }
    return *tabs_;
}

ui::Tabs& ui::addTabBar(Node& panel) {
    auto& bar = panel.add(frame("secLVtagBg.png", {0.97_w, 62}), inside(Anchor::Top, {0, 12}).z(1));
    return bar.add(tabs(kSubTabs), inside(Anchor::Left, {10, 0}));
}

}  // namespace game
