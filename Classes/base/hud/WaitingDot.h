#pragma once

#include "shell/kit/Effects.h"
#include "shell/kit/Widgets.h"

namespace game::hud {

/// The red dot, named "tips", that shakes now and then to say that something waits.
inline std::unique_ptr<Sprite> waitingDot() {
    auto dot = ui::picture("bnPointBg1.png");
    dot->setName("tips");
    dot->run(act::forever({Shake(0.5f, 5), act::delay(1)}));
    return dot;
}

}  // namespace game::hud
