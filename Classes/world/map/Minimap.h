#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/Prelude.h"

namespace game {

/// The whole world in small, with a marker for the player's base and one for the view. It grows as it opens.
class Minimap final : public Sprite {
public:
    Minimap();

    void showBase(Vec2 tile) { placeMarker(playerMarker_, tile); }
    void showView(Vec2 centreTile);
    /// Shrinks away and removes itself.
    void close();

private:
    void placeMarker(Node& marker, Vec2 tile) const;

    Node& viewMarker_;
    Node& playerMarker_;
    Label& xLabel_;
    Label& yLabel_;
};

}  // namespace game
