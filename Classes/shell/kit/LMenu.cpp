/*
 * Decides which touches a menu accepts and whether a drag cancels a press, reading the guide state
 * anew each time the rule is asked for.
 */
#include "shell/kit/LMenu.h"

#include "base/Hero.h"

namespace game {

PressRule LMenu::scrollSafeRule() {
    const bool guided = Hero::getInstance().isInGuide();
    return {.claim = Claim::Share, .cancelsOnDrag = !guided, .holdsOn = guided};
}

bool LMenu::isInTouchLimit(const Touch& touch) const {
    return touchLimit_ && !touchLimit_->worldBox().contains(touch.location);
}

bool LMenu::accepts(const Touch& touch) const {
    return Menu::accepts(touch) && !isInTouchLimit(touch);
}

}  // namespace game
