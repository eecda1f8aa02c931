#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game {

/// The command centre's second tab, which says what its levels open up.
class CommandExplainLayer final : public Node {
public:
    explicit CommandExplainLayer(Size size);
};

}  // namespace game
