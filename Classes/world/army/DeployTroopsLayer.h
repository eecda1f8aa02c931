#pragma once

#include "world/army/TroopsHub.h"

namespace game {

/// The hub of the base's defence army.
class DeployTroopsLayer final : public TroopsHub {
public:
    DeployTroopsLayer();

    /// After a look at the wounded, the story's level map closes with it.
    void close() override;
};

}  // namespace game
