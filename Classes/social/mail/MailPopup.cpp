/*
 * Gives mail popups one size, whatever their picture, and slides them into place.
 */
#include "social/mail/MailPopup.h"

#include "shell/kit/FullScreen.h"
#include "shell/kit/VisibleRect.h"

namespace game {

MailPopup::MailPopup(std::string_view picture)
    : Popup({.picture = picture,
             .size = GeneralMethod::getSizeFromImage("secLVchaArmyBg.png"),
             .dim = 180,
             .popsIn = false}) {}

void MailPopup::slideUp() {
    // Starting one move back makes the animation end exactly where the panel was placed.
    panel().setPosition(panel().position() - VisibleRect::MainLayerMove());
    panel().run(act::moveBy(FullScreen::kSlideSeconds, VisibleRect::MainLayerMove()));
}

}  // namespace game
