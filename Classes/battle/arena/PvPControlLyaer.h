#pragma once

#include "shell/kit/SideScreen.h"

namespace game {

/// The arena hub, with a tab each for the opponents, the arena army and the top board. Closing it gives the monsters of
/// the army tab back to the pool.
class PvPControlLyaer final : public SideScreen {
public:
    PvPControlLyaer();

    void close() override;
};

}  // namespace game
