#pragma once

#include "engine/widgets/Button.h"
#include "shell/Prelude.h"

namespace game {

/// A menu whose buttons let their touches through and are not clicked by a drag, except during the newbie guide, when
/// every tap counts. A `ui::Button` inside a scroll view follows this rule without any menu.
class LMenu : public Menu {
public:
    using Menu::Menu;

    static PressRule scrollSafeRule();

    PressRule pressRule() const override { return scrollSafeRule(); }
};

}  // namespace game
