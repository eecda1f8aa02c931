#pragma once

#include <vector>

#include "shell/kit/Layer.h"

namespace game {

namespace hud {
class BottomMenu;
class EventColumn;
class MapSwitch;
class PlayerPanel;
class QueueColumn;
}  // namespace hud

enum class MapKind { Base, ResourceField, World };

/// The HUD, which stays over whichever of the three maps is shown, from the login until the logout. It lies on the
/// visible area and arranges its parts, each of which keeps itself up to date; it also switches maps, and folds the
/// lower parts away. Other folders reach it through base/Screens.h.
class AlwaysInWorldLayer final : public Layer {
public:
    static AlwaysInWorldLayer* getInstance() { return Live<AlwaysInWorldLayer>::get(); }

    AlwaysInWorldLayer();

    /// Shows that map, making it on first use, and hides the other two.
    void showMap(MapKind map);
    MapKind shownMap() const { return map_; }
    /// The newbie guide holds the bottom menu still.
    void setBottomMenuScrollable(bool scrollable);

    /// The middles of what the newbie guide points at, in world coordinates.
    Vec2 getNewbieGuidePvePos() const;
    Vec2 getNewbieGuideToResPos() const;
    Vec2 getNewbieGuideHeadPos() const;
    /// (0, 0) when no event button has that number.
    Vec2 getNewbieGuideLeftButPos(int number) const;

    /// Where the HUD's pictures and buttons lie, in world coordinates; none while it is hidden.
    std::vector<Rect> picturesInView() const;

private:
    void initMainItemUI();
    void initPlayerMenu();
    void toggleItemCallback();
    void mainItemToggleCallback(bool folded);

    Live<AlwaysInWorldLayer> live_{this};
    MapKind map_ = MapKind::Base;
    hud::MapSwitch* mapToggle_;
    hud::BottomMenu* bottomBar_;
    hud::QueueColumn* queueColumn_;
    hud::EventColumn* eventColumn_;
    hud::PlayerPanel* playerPanel_;
    /// The chat strip and the task strip.
    Node* strips_;
    /// Everything along the top, which the world map needs for itself.
    Node* playerMenu_;
};

}  // namespace game
