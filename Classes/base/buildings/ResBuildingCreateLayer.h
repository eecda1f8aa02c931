#pragma once

#include "shell/kit/SideScreen.h"

namespace game {

enum class PlotKind;

/// The list of the factories that fit an empty plot. Each row unfolds into its build panel.
class ResBuildingCreateLayer final : public SideScreen {
public:
    static ResBuildingCreateLayer* getInstance() { return Live<ResBuildingCreateLayer>::get(); }

    ResBuildingCreateLayer(PlotKind kind, int plot);

private:
    Live<ResBuildingCreateLayer> live_{this};
};

}  // namespace game
