#include "shell/kit/LMenu.h"

#include "base/Hero.h"

namespace game {

PressRule LMenu::scrollSafeRule() {
    const bool guided = Hero::getInstance().isInGuide();
    return {.claim = Claim::Share, .cancelsOnDrag = !guided, .holdsOn = guided};
}

}  // namespace game
