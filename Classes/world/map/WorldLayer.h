#pragma once

#include <cstddef>
#include <optional>

#include "net/ReplyRows.h"
#include "shell/kit/Layer.h"
#include "world/WorldMapData.h"

namespace engine {
class ScrollView;
}

namespace game {

class BaseRelocation;
class GlobalTipsSprite;
class WorldGround;
class WorldTopBar;

/// The world map: the land, and on it the bases and resource points that the server reports around wherever the view
/// comes to rest. A tap on a building opens its popup; one on open land offers to move the base there.
///
/// It is made once, under the HUD, and then only shown and hidden. Rows of an area reply that lie off the map or are of
/// an unknown kind are passed over. An area reply is read a slice of rows a frame, the buildings in view drawn as they
/// come; until its last row is in, taps on open land offer nothing and the next area waits. Only the buildings in or
/// near the view have nodes, made as the view comes to them, so a reply of any size costs a frame no more than a short
/// one does.
class WorldLayer final : public Layer {
public:
    static WorldLayer* getInstance() { return Live<WorldLayer>::get(); }
    /// Does nothing until there is a map.
    static void setWorldLayerVisible(bool visible);

    WorldLayer();

    /// Jumps to a tile and asks for its area.
    void searchPoint(Vec2 tile);
    /// Jumps to the own base, which flashes when it is drawn.
    void locationItemCallback();
    /// Shows or hides every building's plate.
    void messageItemCallback();
    /// The base has moved.
    void updatePlayerPos(Vec2 tile);
    /// Takes every area reply, whichever request it answers.
    void socketRequestCompleted(const Reply& reply);

    /// How many rows of an area reply are read in a frame.
    static constexpr std::size_t kRowsPerFrame = ReplyRows::kRowsPerSlice;

private:
    enum class TouchState { Idle, HoldingBuilding, Dragging };

    void onAttached() override;
    void onExit() override;

    void initPlayerCoordinate();
    void scrollViewDidScroll();
    void scrollViewAutoScrollEnd();

    void setScoket(Vec2 centre);
    /// At once, or as soon as the request in flight is answered.
    void loadArea(Vec2 centre);
    void checkWaitRequestPoint();
    /// Reads the next slice of the area reply; true once there is nothing more to read.
    bool readArrivingRows();
    void addBuilding(WorldBuilding building);
    /// Gives nodes to the buildings in or near the view, and takes them from the rest.
    void drawNearView(bool force = false);
    void drawBuilding(WorldBuilding& building);
    /// Hides the plates that the HUD's menu bar would cut.
    void coverPlates();
    float menuBarTop() const;

    Claim onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void letGo(TouchState next);

    void addTips();
    /// It takes the place of the hint.
    GlobalTipsSprite& showBanner(std::string name, std::string text);

    Live<WorldLayer> live_{this};
    WorldGround& ground_;
    engine::ScrollView& scrollView_;
    Node& mapNode_;
    WorldTopBar& topBar_;
    BaseRelocation& relocation_;

    std::optional<Vec2> waitingCentre_;
    Vec2 requestedCentre_;
    bool areaRequestIdle_ = false;
    /// The area reply whose rows are being read.
    ReplyRows arriving_;

    TouchState touchState_ = TouchState::Idle;
    /// An area reply may take it away from under the finger.
    Weak<Node> touchedNode_;
    Vec2 touchStart_;

    /// The tiles whose buildings have nodes, and the corners of the tiles that were in or near the view.
    std::vector<Vec2> drawnTiles_;
    std::pair<Vec2, Vec2> drawnRange_{kNoTile, kNoTile};

    bool isDragTipShown_ = false;
    bool flashOwnBase_ = false;
    bool labelsVisible_ = true;
};

}  // namespace game
