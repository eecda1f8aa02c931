#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game {

/// The activity level with its bar, the welfare of each level, and the four ways of gaining activity.
class ActivityLevelPane final : public Node {
public:
    explicit ActivityLevelPane(Size size);
};

}  // namespace game
