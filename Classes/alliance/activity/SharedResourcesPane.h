#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The resources that allies have shared with the player: those received today, and those still waiting.
class SharedResourcesPane final : public Layer {
public:
    explicit SharedResourcesPane(Size size);

    void updateRecordUI();

private:
    void lqItemCallback();

    Live<SharedResourcesPane> live_{this};
};

}  // namespace game
