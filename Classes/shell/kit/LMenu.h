#pragma once

#include "engine/widgets/Button.h"
#include "shell/Prelude.h"

namespace game {

/// A menu whose buttons let their touches through to the list behind them.
class DBMenu : public Menu {
public:
    using Menu::Menu;

    PressRule pressRule() const override { return {.claim = Claim::Share}; }
};

/// A menu whose buttons let their touches through and are not clicked by a drag, except during the newbie guide, when
/// every tap counts. A `ui::Button` inside a scroll view follows this rule without any menu.
class LMenu : public Menu {
public:
    using Menu::Menu;

    static PressRule scrollSafeRule();

    /// Refuses touches outside `limit`, for as long as that exists.
    void setTouchlimit(Node& limit) { touchLimit_ = limit; }
    /// True when there is a limit and the touch lies outside it.
    bool isInTouchLimit(const Touch& touch) const;

    PressRule pressRule() const override { return scrollSafeRule(); }
    bool accepts(const Touch& touch) const override;

private:
    Weak<Node> touchLimit_;
};

}  // namespace game
