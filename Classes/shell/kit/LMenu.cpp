#include "shell/kit/LMenu.h"

#include "base/Hero.h"

namespace game {

PressRule LMenu::scrollSafeRule() {
    return {.claim = Claim::Share, .cancelsOnDrag = !Hero::getInstance().isInGuide()};
}

bool LMenu::isInTouchLimit(const Touch& touch) const {
    return touchLimit_ && !touchLimit_->worldBox().contains(touch.location);
}

bool LMenu::accepts(const Touch& touch) const {
    return Menu::accepts(touch) && !isInTouchLimit(touch);
}

}  // namespace game
