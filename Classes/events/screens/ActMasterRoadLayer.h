#pragma once

#include "events/screens/EventScreen.h"

namespace game {

struct AwardData;

/// The level road: a reward for each of nine levels, claimable once the player has reached it.
class ActMasterRoadLayer final : public EventScreen {
public:
    ActMasterRoadLayer();

private:
    static NodePtr createScrollViewCell(const AwardData& row);
};

}  // namespace game
