#pragma once

#include <map>

#include "shell/kit/Popup.h"
#include "shell/rules/Countdowns.h"

namespace game {

/// Lists the attacks that are under way against the player as it opens. It closes itself when the first of them
/// arrives; the row of an attack that is called off keeps its last time.
class BeAttackedDetailLayer final : public Popup {
public:
    static BeAttackedDetailLayer* getInstance() { return Live<BeAttackedDetailLayer>::get(); }

    BeAttackedDetailLayer();

    void updateTime();

private:
    NodePtr createSpr(const BeAttackInfoStruct& attack, float width);

    Live<BeAttackedDetailLayer> live_{this};
    /// By attack id.
    std::map<int, Label*> timeLabels_;
};

}  // namespace game
