#pragma once

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

namespace engine {
class EditBox;
}

namespace game {

class Minimap;
class WorldLayer;

/// The world map's controls: plates on and off, bookmarks, back to the base, the minimap and the search for a tile.
/// While the minimap is open, the back key or a touch on the map behind it closes it.
class WorldTopBar final : public Sprite {
public:
    explicit WorldTopBar(WorldLayer& map);

    bool isMinimapOpen() const { return static_cast<bool>(minimap_); }
    /// For the minimap, open or not.
    void showViewCentre(Vec2 tile);
    void showBase(Vec2 tile);
    /// The tile that a jump brought into view goes into the search boxes, so that they name the place shown.
    void showSearched(Vec2 tile);

private:
    void addItem(std::string picture, std::string_view key, std::string name, float share,
                 std::function<void()> action);
    /// `axis` names the box, "X" or "Y"; `axisKey` is its caption.
    engine::EditBox& addCoordinateBox(std::string axis, std::string_view axisKey, float share, float value);

    void searchCallBack();
    void mapItemCallback();
    void closeMinimap();

    WorldLayer& map_;
    engine::EditBox& xBox_;
    engine::EditBox& yBox_;
    Weak<Minimap> minimap_;
    /// Over the map while the minimap is open: a touch on the map closes it instead.
    Weak<Node> curtain_;
    Vec2 viewCentre_{1, 1};
};

}  // namespace game
