#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// What the first recharge brings, and the way to the gems shop.
class ActFirstDoubleLayer final : public EventScreen {
public:
    ActFirstDoubleLayer();
};

}  // namespace game
