/*
 * Builds a full screen around one panel, which is created before the constructor body gives it its
 * arms, its title and a close button that calls the screen's close().
 */
#include "shell/kit/FramedScreen.h"

#include "shell/kit/Effects.h"

namespace game {
namespace {

Stretch panelSize(const FrameStyle& style) {
    return style.size.value_or(style.picture == FrameStyle().picture ? Stretch{1_own, 2.0036_own} : Stretch());
}

}  // namespace

FramedScreen::FramedScreen(FrameStyle style)
    : FullScreen("map_bg.jpg", style.transition), panel_(ui::addPanel(*this, style.picture, panelSize(style))) {
    addMachineHand(panel_);
    panel_.setTitle(std::move(style.title), titleFont(32));
    panel_.addCloseButton([this] { close(); });
}

}  // namespace game
