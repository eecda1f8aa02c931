#pragma once

#include "alliance/UnionScreen.h"
#include "shell/kit/Choices.h"

namespace game {

/// How the base takes in the garrisons that allies send. A choice shows at once, and goes back if it is refused.
class UnionDefendLayer final : public UnionScreen {
public:
    UnionDefendLayer();

private:
    void pickItemCallback(int state);

    ui::RadioGroup options_;
};

}  // namespace game
