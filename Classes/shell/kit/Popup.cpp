/*
 * Builds a popup from its style: the panel first, then the dimming, the title, and the optional
 * close button and pop-in.
 */
#include "shell/kit/Popup.h"

#include "shell/kit/Effects.h"

namespace game {

Popup::Popup(PopupStyle style) : panel_(ui::addPanel(*this, style.picture, style.size)) {
    dim(style.dim);
    panel_.setTitle(std::move(style.title));
    if (style.closeButton) panel_.addCloseButton([this] { close(); });
    if (style.popsIn) panel_.run(GeneralMethod::starBgAnimate(panel_));
}

}  // namespace game
