#pragma once

#include "shell/kit/FramedScreen.h"
#include "shell/kit/Tabs.h"

namespace game {

/// The frame of one of the alliance's functions. However it was opened, it closes when the player stops being a member,
/// and takes with it what was opened over it.
class UnionScreen : public FramedScreen {
public:
    explicit UnionScreen(std::string_view titleKey);

protected:
    /// Adds an empty strip of tabs beside the title.
    ui::Tabs& addTabs();
};

}  // namespace game
