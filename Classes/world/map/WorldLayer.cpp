/*
 * Runs the world map: scrolling, area requests, building nodes and touches. When the view comes to
 * rest it asks for the area around its centre; the reply's rows go into `WorldMapData` slice by
 * slice, and `drawNearView` turns those near the view into nodes. `areaRequestIdle_` keeps the
 * views that come to rest from sending a second request while one is out, and `waitingCentre_`
 * holds the latest view that had to wait. The free functions on top let other code reach the map,
 * and apart from `showWorldMap` they do not create it.
 */
#include "world/map/WorldLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "net/SocketChat.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/GlobalTipsSprite.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"
#include "world/map/BaseRelocation.h"
#include "world/map/TileViews.h"
#include "world/map/WorldBuildingNode.h"
#include "world/map/WorldDetailedLayer.h"
#include "world/map/WorldGround.h"
#include "world/map/WorldTopBar.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

constexpr float kDragDistance = 15;
constexpr float kHintDelay = 0.1f;
constexpr Color kHeldTint{166, 166, 166};

constexpr int kAreaTimeOutTag = 1;
constexpr int kHintTag = 2;
constexpr int kArrivingTag = 3;

constexpr const char* kHint = "tips";
constexpr const char* kCoordinates = "pointTips";

/// From [x, y, type, name, level, rank, power, protected, sex, country, alliance].
WorldBuilding readBase(const Json& row) {
    // A protected flag that is not a JSON boolean reads as unprotected. The type in `row[2]` has
    // been checked by `readArrivingRows`.
    return {.position = {row[0].asInt(), row[1].asInt()},
            .name = row[3].asString(),
            .level = row[4].asInt(),
            .terrain = TerrainType::City,
            .rank = row[5].asInt(),
            .power = row[6].asInt(),
            .isProtected = row[7].isBool() && row[7].asBool(),
            .sex = row[8].asInt(),
            .allianceId = row[10].asInt(),
            .country = row[9].asString()};
}

/// From [x, y, type, resource type, level].
WorldBuilding readResourcePoint(const Json& row) {
    // The number is cast unchecked; `addBuilding` later drops a point whose terrain comes out as
    // `None`.
    const auto type = static_cast<WorldResourceType>(row[3].asInt());
    return {.position = {row[0].asInt(), row[1].asInt()},
            .name = WorldMapData::getBuildingName(type),
            .level = row[4].asInt(),
            .terrain = getTerrainByResourceType(type),
            .resourceType = type};
}

}  // namespace

void showWorldMap(bool shown) {
    if (shown && !WorldLayer::getInstance()) present<WorldLayer>(z::kMap);
    WorldLayer::setWorldLayerVisible(shown);
}

void receiveWorldArea(const Reply& reply) {
    if (WorldLayer* map = WorldLayer::getInstance()) map->socketRequestCompleted(reply);
}

void updatePlayerPos(Vec2 tile) {
    if (WorldLayer* map = WorldLayer::getInstance()) map->updatePlayerPos(tile);
}

void updateProtectUI() {
    const Vec2 home = Hero::getInstance().getPositionInWorld();
    const bool shielded = TimeController::getInstence().getGainTime(GainType::Shield) >= 1;
    // Kept with the building too, for a node made when the view comes back to it.
    if (WorldBuilding* base = WorldMapData::getIntence().findBuilding(home)) base->isProtected = shielded;
    if (auto* base = WorldBuildingNode::onTile(home)) base->setProtected(shielded);
}

// Changes the node that stands on the tile now; without one the call does nothing.
void addOccupyMask(Vec2 tile) {
    if (auto* building = WorldBuildingNode::onTile(tile)) building->setOccupied(true);
}

void removeOccupyMask(Vec2 tile) {
    if (auto* building = WorldBuildingNode::onTile(tile)) building->setOccupied(false);
}

void WorldLayer::setWorldLayerVisible(bool visible) {
    WorldLayer* map = getInstance();
    if (!map) return;
    map->setVisible(visible);
    if (visible) {
        // `addTips` checks visibility again when it runs, because the map may have been hidden
        // during the delay.
        map->after(
            kHintDelay, [map] { map->addTips(); }, kHintTag);
    } else {
        map->removeChild(kHint);
    }
}

// The relocation offer gets z `kWorldTiles`. Buildings get `kWorldTiles` minus their row, and rows
// start at 1, so the offer stays in front of them all.
WorldLayer::WorldLayer()
    : Layer(VisibleRect::getVisibleSize()),
      ground_(add(std::make_unique<WorldGround>(size()))),
      scrollView_(add(std::make_unique<ScrollView>(size(), ScrollView::Direction::Both))),
      mapNode_(scrollView_.content()),
      topBar_(add(std::make_unique<WorldTopBar>(*this), inside(Anchor::TopRight).z(2))),
      relocation_(mapNode_.add(std::make_unique<BaseRelocation>(), atZ(kWorldTiles))) {
    setName("worldMap");
    scrollView_.setContentSize({kMapNodeSize, kMapNodeSize});
    scrollView_.setName("land");
    scrollView_.setBounces(false);
    scrollView_.onScroll = [this] { scrollViewDidScroll(); };
    scrollView_.onRest = [this] { scrollViewAutoScrollEnd(); };
    setTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { letGo(TouchState::Idle); },
    });
    // Comes last, because it moves the scroll view, which needs its content size by then.
    initPlayerCoordinate();
}

void WorldLayer::onAttached() {
    setPosition(VisibleRect::leftBottom());
}

void WorldLayer::onExit() {
    // Reading stops before the data is cleared, or a later slice would put buildings back into the
    // emptied store.
    stopTimer(kArrivingTag);
    arriving_.stop();
    areaRequestIdle_ = true;
    WorldMapData::getIntence().clearAllData();
}

// The view

void WorldLayer::initPlayerCoordinate() {
    const Vec2 home = Hero::getInstance().getPositionInWorld();
    // The scroll offset is the view's origin on the map with its sign turned.
    scrollView_.setOffset(-openingViewOrigin(home, size()));
    // Asked directly: `areaRequestIdle_` starts out false, so `loadArea` would merely note the
    // centre and send nothing.
    setScoket(home);
}

void WorldLayer::searchPoint(Vec2 tile) {
    scrollView_.setOffset(-searchViewOrigin(tile, size()));
    topBar_.showSearched(tile);
    // The jump ends any glide, whose banner would never be told to leave.
    isDragTipShown_ = false;
    removeChild(kCoordinates);
    if (!topBar_.isMinimapOpen()) {
        GlobalTipsSprite& banner = showBanner(kCoordinates, tileText(tile));
        banner.run({banner.createAnimate(), GlobalTipsSprite::createDisApperAni()});
    }
    // A jump asks at once instead of queueing behind the area in flight, and `requestedCentre_`
    // moves to the new tile.
    setScoket(tile);
}

void WorldLayer::locationItemCallback() {
    searchPoint(Hero::getInstance().getPositionInWorld());
    // The flag waits until `drawBuilding` next makes the own base's node and is used up there. A
    // base whose node already stands does not flash until it is drawn anew.
    flashOwnBase_ = true;
}

void WorldLayer::updatePlayerPos(Vec2 tile) {
    // Stored before anything else: a minimap opened later reads the base's place from the hero,
    // while `showBase` reaches just one that is open now.
    Hero::getInstance().setPositionInWorld(tile);
    searchPoint(tile);
    topBar_.showBase(tile);
    TimeController::getInstence().clearBeAttackData();
}

void WorldLayer::messageItemCallback() {
    // Nodes made later take the setting from `labelsVisible_` in `drawBuilding`; this loop is for
    // those that already stand.
    labelsVisible_ = !labelsVisible_;
    for (const Vec2 tile : drawnTiles_) {
        if (auto* node = WorldBuildingNode::onTile(tile)) node->setLabelsVisible(labelsVisible_);
    }
}

void WorldLayer::scrollViewDidScroll() {
    const Rect view = scrollView_.visibleContent();
    const Vec2 centre = viewCentreTile(view);
    ground_.setViewOrigin(view.origin);
    topBar_.showViewCentre(centre);
    drawNearView();
    // Needed even when `drawNearView` returns early: within the same range of tiles the plates
    // still move across the screen, towards or away from the menu bar.
    coverPlates();

    // A banner that is up follows the centre. A new one appears for a finger's drag alone, so
    // jumps bring their own and a glide merely keeps the one it has.
    if (auto* banner = child<GlobalTipsSprite>(kCoordinates)) {
        banner->setLabelString(tileText(centre));
    } else if (touchState_ == TouchState::Dragging && !topBar_.isMinimapOpen()) {
        GlobalTipsSprite& shown = showBanner(kCoordinates, tileText(centre));
        shown.run(shown.createAnimate());
        isDragTipShown_ = true;
    }
}

void WorldLayer::scrollViewAutoScrollEnd() {
    isDragTipShown_ = false;
    if (Node* banner = child(kCoordinates)) banner->run(GlobalTipsSprite::createDisApperAni());
    loadArea(viewCentreTile(scrollView_.visibleContent()));
}

// Loading areas

void WorldLayer::loadArea(Vec2 centre) {
    // The exchange tests and claims the request in one step. If the view rests at A, then B, then
    // C while A is in flight, C overwrites B and is the one asked for next.
    if (!std::exchange(areaRequestIdle_, false)) {
        waitingCentre_ = centre;
        return;
    }
    waitingCentre_.reset();
    setScoket(centre);
}

void WorldLayer::setScoket(Vec2 centre) {
    // Read again when the reply comes, to tell `removeSomeData` which area is being renewed.
    requestedCentre_ = centre;
    // The socket keeps only the newest callback, so replies come by `receiveWorldArea` instead; this one is there for
    // the waiting view and the time-out alert.
    request(SocketRequestType::WorldMapRegion,
            {{"xPos", static_cast<int>(centre.x)}, {"yPos", static_cast<int>(centre.y)}}, [](const Reply&) {});
    // If no reply came, the flag would stay false and `loadArea` would go on parking views without
    // sending.
    after(
        SocketChat::kReplyTimeOutSeconds, [this] { areaRequestIdle_ = true; }, kAreaTimeOutTag);
}

void WorldLayer::socketRequestCompleted(const Reply& reply) {
    if (!isSuccess(reply, Success::Negative)) {
        // One that has yet to be read wholly is left alone: this answers nothing that it holds.
        if (!arriving_.reading()) areaRequestIdle_ = true;
        return;
    }
    // Done before the first row is read, so it cannot take away what this reply adds.
    WorldMapData::getIntence().removeSomeData(requestedCentre_);
    WorldMapData::getIntence().reserve(static_cast<std::size_t>(reply["hero"].size()) +
                                       static_cast<std::size_t>(reply["resource"].size()));
    // The rest of an area that is being read gives way to the newer one, as its buildings would.
    arriving_.start(reply, {"hero", "resource"});
    // A short reply is finished here and needs no timer; a longer one goes on a slice a frame.
    if (readArrivingRows()) return;
    everyFrame(
        [this](float) {
            if (readArrivingRows()) stopTimer(kArrivingTag);
        },
        kArrivingTag);
}

bool WorldLayer::readArrivingRows() {
    // Also true after `onExit` has stopped the reading, so a timer that still fires ends itself.
    if (!arriving_.reading()) return true;
    const bool done = arriving_.readSlice([this](const Json& row, std::size_t list) {
        // The list's number follows the order given to `start`: 0 is "hero", 1 is "resource". A
        // row whose own type disagrees with its list is skipped.
        const bool base = list == 0;
        const MapBuildingType type = base ? MapBuildingType::PlayerBase : MapBuildingType::ResourcePoint;
        if (row[2].asInt() == static_cast<int>(type)) addBuilding(base ? readBase(row) : readResourcePoint(row));
    });
    // Forced, because the buildings have changed even though the view, and so the range of tiles,
    // may not have.
    drawNearView(true);
    if (!done) return false;

    areaRequestIdle_ = true;
    // Not from within this reply: the socket has yet to retire its callback, and would take the new one for it.
    if (waitingCentre_) after(0, [this] { checkWaitRequestPoint(); });
    return true;
}

void WorldLayer::checkWaitRequestPoint() {
    // Checked again: a `loadArea` between the timer's start and now may have sent its own centre
    // and emptied this one.
    if (waitingCentre_) loadArea(*waitingCentre_);
}

void WorldLayer::addBuilding(WorldBuilding building) {
    if (!isOnMap(building.position) || building.terrain == TerrainType::None) return;
    WorldMapData::getIntence().pushBackBuilding(std::move(building));
}

void WorldLayer::drawNearView(bool force) {
    // A building's picture and plates reach a little past its tile.
    constexpr float kMargin = 2 * kTileSize;
    const Rect view = scrollView_.visibleContent();
    const auto clampToMap = [](Vec2 tile) {
        return Vec2(std::clamp<float>(tile.x, 1, kWorldTiles), std::clamp<float>(tile.y, 1, kWorldTiles));
    };
    // Clamping keeps the range on the map, so a view at the edge asks for no tile 0 and the
    // comparison with `drawnRange_` stays meaningful.
    const Vec2 low = clampToMap(tileAt(view.origin - Vec2(kMargin, kMargin)));
    const Vec2 high =
        clampToMap(tileAt(view.origin + Vec2(view.size.width, view.size.height) + Vec2(kMargin, kMargin)));
    if (!force && drawnRange_ == std::pair(low, high)) return;
    drawnRange_ = {low, high};

    WorldMapData& data = WorldMapData::getIntence();
    const auto isNear = [&](Vec2 tile) {
        return tile.x >= low.x && tile.x <= high.x && tile.y >= low.y && tile.y <= high.y;
    };
    // Must come before the drawing below. A tile whose building was replaced by a reply has no
    // node any more; it leaves the list here and is added once when drawn again. Without this it
    // would be listed twice.
    std::erase_if(drawnTiles_, [&](Vec2 tile) {
        WorldBuilding* building = data.findBuilding(tile);
        if (!building || !building->node) return true;
        if (isNear(tile)) return false;
        // The node is taken down before the link to it is dropped, as the link is what leads to
        // it.
        building->node->remove();
        building->node = {};
        return true;
    });
    // Looks up the tiles in range rather than walking all known buildings, so the cost follows the
    // size of the view.
    for (float y = low.y; y <= high.y; ++y) {
        for (float x = low.x; x <= high.x; ++x) {
            WorldBuilding* building = data.findBuilding({x, y});
            if (building && !building->node) drawBuilding(*building);
        }
    }
}

float WorldLayer::menuBarTop() const {
    // The HUD's menu bar lies over the foot of the map; a plate that peeks out of it would float there without its
    // building.
    return worldBox().origin.y + GeneralMethod::getSizeFromImage("bnBg.png").height;
}

void WorldLayer::coverPlates() {
    const float barTop = menuBarTop();
    for (const Vec2 tile : drawnTiles_) {
        if (auto* node = WorldBuildingNode::onTile(tile)) node->coverPlateBelow(barTop);
    }
}

void WorldLayer::drawBuilding(WorldBuilding& building) {
    const Vec2 tile = building.position;
    // Nearer rows stand in front.
    auto& node = mapNode_.add(std::make_unique<WorldBuildingNode>(building, labelsVisible_),
                              atPoint(tileCenter(tile)).z(kWorldTiles - static_cast<int>(tile.y)));
    // The exchange stands last in the condition, so other buildings drawn first leave the flag for
    // the own base.
    if (building.isBase() && isOwnBase(building) && std::exchange(flashOwnBase_, false)) node.flash();
    // A new node may appear already under the menu bar, and no scroll need follow to cover its
    // plate.
    node.coverPlateBelow(menuBarTop());
    building.node = &node;
    drawnTiles_.push_back(tile);
}

// Touches. The scroll view sees them too.

Claim WorldLayer::onTouchBegan(const Touch& touch) {
    if (!isShown() || touch.wheel != 0) return Claim::Ignore;
    // Clears what an earlier touch may have left, so a building that it tinted gets its colour
    // back.
    letGo(TouchState::Idle);
    touchStart_ = touch.location;
    // Of buildings that overlap, the one in front.
    Node* touched = nullptr;
    for (const Vec2 tile : drawnTiles_) {
        Node* node = WorldBuildingNode::onTile(tile);
        if (node && node->hits(touch.location) && (!touched || node->zOrder() > touched->zOrder())) {
            touched = node;
        }
    }
    if (touched) {
        touchedNode_ = touched;
        touchedNode_->setTint(kHeldTint);
        touchState_ = TouchState::HoldingBuilding;
    }
    return Claim::Share;
}

void WorldLayer::onTouchMoved(const Touch& touch) {
    // While a building is held, `touchStart_` moves along with the finger, so this measures one
    // step. Otherwise it measures from where the touch began or last left a building.
    const bool strayed = touch.location.distanceTo(touchStart_) > kDragDistance;
    if (touchState_ == TouchState::Idle && strayed) touchState_ = TouchState::Dragging;
    if (touchState_ != TouchState::HoldingBuilding) return;

    // The map is still gliding from an earlier drag, so this touch is not taken as a tap on the
    // building.
    if (isDragTipShown_) return letGo(TouchState::Idle);
    // The map follows the finger, so a slow drag never leaves its building: only the whole way tells it from a tap.
    const bool travelled = touch.distanceFromStart() > 3 * kDragDistance;
    if (strayed || travelled || !touchedNode_) return letGo(TouchState::Dragging);
    // Sliding off the building gives it up without yet being a drag; the next step of more than 15
    // makes it one.
    if (!touchedNode_->hits(touch.location)) letGo(TouchState::Idle);
    touchStart_ = touch.location;
}

void WorldLayer::onTouchEnded(const Touch& touch) {
    // State and node are copied first because `letGo` wipes both.
    const TouchState state = touchState_;
    const Node* held = touchedNode_.get();
    letGo(TouchState::Idle);

    const WorldMapData& data = WorldMapData::getIntence();
    if (held) {
        playButtonSound();
        present<WorldDetailedLayer>(z::kHud, data.getBuildingData(held->tag()));
    } else if (state == TouchState::Idle && areaRequestIdle_) {
        const Vec2 tile = data.translatePointToMap(mapNode_.toLocal(touch.location));
        if (isOnMap(tile)) relocation_.offer(tile);
    }
}

void WorldLayer::letGo(TouchState next) {
    // The node may be gone already, in which case there is no tint to restore.
    if (touchedNode_) touchedNode_->setTint(color::kWhite);
    touchedNode_ = {};
    touchState_ = next;
}

// Banners

void WorldLayer::addTips() {
    // Coordinates have precedence over the hint, and a map hidden during the delay shows none.
    if (!isVisible() || child(kCoordinates)) return;
    GlobalTipsSprite& banner = showBanner(kHint, tr("L_scdr"));
    banner.run({banner.createAnimate(), GlobalTipsSprite::createDisApperAni()});
}

GlobalTipsSprite& WorldLayer::showBanner(std::string name, std::string text) {
    // Banners share one place, so the hint must leave first. Callers see to it that no coordinate
    // banner is up already: `searchPoint` removes it, the others check for it.
    removeChild(kHint);
    auto& banner =
        add(std::make_unique<GlobalTipsSprite>("tipsTextBg.png"), at(0.5f, 0.9f).z(1).named(std::move(name)));
    banner.setLabelString(std::move(text));
    return banner;
}

}  // namespace game
