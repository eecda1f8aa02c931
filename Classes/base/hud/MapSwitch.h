#pragma once

#include "base/hud/AlwaysInWorldLayer.h"
#include "shell/kit/Buttons.h"

namespace game::hud {

/// The button in the bottom left corner, which shows the present map and leads to the next. It starts on the base.
class MapSwitch final : public ui::Button {
public:
    explicit MapSwitch(std::function<void()> onClick);

    void show(MapKind map);

private:
    Label& mapName_;
};

}  // namespace game::hud
