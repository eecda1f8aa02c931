#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// Moves the player's base to a tile of open land: marks the tile, asks, checks, and pays once the server has agreed
/// (`receiveBaseMoved`, which needs no screen). It lies at the origin of the map.
class BaseRelocation final : public Layer {
public:
    /// Ignored while another tile is being marked.
    void offer(Vec2 tile);

    struct Move {
        Vec2 tile;
        /// Otherwise it costs gems.
        bool hasRelocationItem;
    };

private:
    void moveDefineItemCallback(Move move);

    bool relocationPending_ = false;
};

}  // namespace game
