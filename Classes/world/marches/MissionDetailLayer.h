#pragma once

#include "shell/kit/Popup.h"
#include "world/rules/March.h"

namespace game {

/// A snapshot of one march: its state, time, load and army.
class MissionDetailLayer final : public Popup {
public:
    explicit MissionDetailLayer(const MarchMission& march);
};

}  // namespace game
