#pragma once

#include "production/rules/PlayerMonsterStruct.h"
#include "shell/kit/Widgets.h"

namespace game {

/// One slot of the army setup screen: a frame with its monster, name and count, or an empty frame.
class setArmyShowInfo final : public Node {
public:
    setArmyShowInfo();

    void showMonster(const PlayerMonsterStruct& stack);
};

}  // namespace game
