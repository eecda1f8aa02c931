#pragma once

#include "commander/Screens.h"
#include "shell/kit/SideScreen.h"

namespace game {

/// The commander screen: the player's information, the skills and the buildings in progress, a tab each.
class HeroDetailLayer final : public SideScreen {
public:
    explicit HeroDetailLayer(CommanderTab tab);

    void close() override;
};

}  // namespace game
