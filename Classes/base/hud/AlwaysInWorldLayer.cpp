/*
 * Lays the HUD's parts over the visible area, switches between the three maps and folds the lower
 * parts away. Jumps from elsewhere and taps on the map switch both end in showMap, which brings
 * the maps, the switch, the top menu and the event column into line. The map switch is made first
 * because the event column, the bottom bar and the strips are measured from it.
 */
#include "base/hud/AlwaysInWorldLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/hud/BottomMenu.h"
#include "base/hud/ChatStrip.h"
#include "base/hud/EventColumn.h"
#include "base/hud/FoldSwitch.h"
#include "base/hud/MapSwitch.h"
#include "base/hud/PlayerPanel.h"
#include "base/hud/QueueColumn.h"
#include "base/hud/ResourceBar.h"
#include "base/hud/TaskStrip.h"
#include "base/maps/PlayerMapLayer.h"
#include "base/maps/ResourcesMapLayer.h"
#include "base/power/BattlePowerChange.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"

namespace game {
namespace {

// The hero level from which the map switch leads on from the resource field to the world.
constexpr int kWorldMapLevel = 3;
constexpr float kNarrowStripScale = 0.9f;
/// Keeps the bottom bar's last caption clear of the fold switch.
constexpr float kGapBeforeFold = 8;

void setMapShown(MapKind map, bool shown) {
    switch (map) {
        case MapKind::Base: return PlayerMapLayer::setPlayerLayerVisible(shown);
        case MapKind::ResourceField: return ResourcesMapLayer::setResLayerVisible(shown);
        case MapKind::World: return showWorldMap(shown);
    }
}

// Without a live HUD the jump does nothing; it doesn't open one.
void jumpTo(MapKind map) {
    if (auto* layer = AlwaysInWorldLayer::getInstance()) layer->showMap(map);
}

// Announces a rise only: from 1000 to 1200 it shows the popup, while an equal or lower power
// returns early and leaves the flag set, so a later rise can still be announced. Showing it clears
// the flag.
void announceBattlePower() {
    Hero& hero = Hero::getInstance();
    if (!hero.getShowPowerChange() || hero.getBattlePower() <= hero.getLastBattlePower()) return;
    present<BattlePowerChange>(z::kPopup).showBattlePowerChange(hero.getLastBattlePower(), hero.getBattlePower());
    hero.setShowPowerChange(false);
}

}  // namespace

void hud::open() {
    if (!AlwaysInWorldLayer::getInstance()) present<AlwaysInWorldLayer>(z::kHud);
}

void hud::jumpToPlayerMapFromWroldMapLayer() {
    jumpTo(MapKind::Base);
}

void hud::jumpToResourceLayer() {
    jumpTo(MapKind::ResourceField);
}

void hud::jumpToWorldMapLayer() {
    jumpTo(MapKind::World);
}

AlwaysInWorldLayer::AlwaysInWorldLayer() : Layer(VisibleRect::getVisibleSize()) {
    setName("hud");
    setPosition(VisibleRect::leftBottom());
    add(ui::frame("bMapsTop.png", size()), centered());

    mapToggle_ = &add(std::make_unique<hud::MapSwitch>([this] { toggleItemCallback(); }),
                      atPoint(0, -5, Anchor::BottomLeft).z(1));
    eventColumn_ = &add(std::make_unique<hud::EventColumn>(), atPoint(0, 0.95f * mapToggle_->height()).z(1));
    initMainItemUI();
    initPlayerMenu();
    listen({DispatchMsgType::BattlePowerChanged}, announceBattlePower);
}

void AlwaysInWorldLayer::initMainItemUI() {
    // Made before its neighbours: the queue column takes its height and place, and the bottom bar
    // reports its badges to it while still being constructed.
    auto& foldSwitch = add(std::make_unique<hud::FoldSwitch>([this](bool folded) { mainItemToggleCallback(folded); }),
                           inside(Anchor::BottomRight, {-2, -2}).z(2));
    queueColumn_ =
        &add(std::make_unique<hud::QueueColumn>(foldSwitch.height()), atPoint(foldSwitch.position() - Vec2{4, 0}).z(1));

    // With a map switch 150 wide and the fold switch starting at 900, room is 900 - 8 - 150 = 742.
    // The bar starts at 75 and its buttons another 75 further in, so they run from 150 to 892.
    const float room = foldSwitch.box().left() - kGapBeforeFold - mapToggle_->width();
    bottomBar_ = &add(std::make_unique<hud::BottomMenu>(mapToggle_->width() / 2, room,
                                                        [&foldSwitch](bool any) { foldSwitch.setWaiting(any); }),
                      atPoint(mapToggle_->width() / 2, -2, Anchor::BottomLeft));

    // The task strip ends where the chat line begins. In a narrow frame the two, centred, would stand over the bar's
    // first button and leave no room above it for the guide's arrow; there they end where the bar's buttons end.
    const bool wide = PlatformOperation::isWideFrame();
    const float scale = wide ? 1 : kNarrowStripScale;
    auto chat = std::make_unique<hud::ChatStrip>();
    // The x at which the chat strip starts. In a narrow frame its scaled width is taken off the
    // buttons' right end: with that end at 892 and a chat strip 400 wide, 892 - 0.9 * 400 = 532.
    const float between = wide ? width() / 2 : mapToggle_->width() + room - scale * chat->width();
    strips_ = &add(ui::group(), atPoint(between, bottomBar_->box().top()).scaled(scale).z(1));
    strips_->add(std::move(chat), atPoint(0, 0, Anchor::BottomLeft));
    strips_->add(std::make_unique<hud::TaskStrip>());
}

void AlwaysInWorldLayer::initPlayerMenu() {
    playerMenu_ = &add(ui::group(size()), atZ(2));
    playerPanel_ = &playerMenu_->add(std::make_unique<hud::PlayerPanel>(), inside(Anchor::TopLeft));
    playerMenu_->add(std::make_unique<hud::ResourceBar>(), inside(Anchor::TopRight));
}

// Goes round from base to resource field to world and back to base. Below the world map's level
// the resource field leads back to the base instead, with a toast; the jump functions go to
// showMap without this level check.
void AlwaysInWorldLayer::toggleItemCallback() {
    switch (map_) {
        case MapKind::Base: return showMap(MapKind::ResourceField);
        case MapKind::World: return showMap(MapKind::Base);
        case MapKind::ResourceField:
            if (Hero::getInstance().getHeroLevel() >= kWorldMapLevel) return showMap(MapKind::World);
            toast(tr("L_jssjdt"));
            return showMap(MapKind::Base);
    }
}

void AlwaysInWorldLayer::showMap(MapKind map) {
    // Set before the maps are touched, so that shownMap() already gives the new map to whatever
    // runs while they change.
    map_ = map;
    for (const MapKind other : {MapKind::Base, MapKind::ResourceField, MapKind::World}) {
        if (other != map) setMapShown(other, false);
    }
    setMapShown(map, true);
    mapToggle_->show(map);
    playerMenu_->setVisible(map != MapKind::World);
    eventColumn_->setTall(map == MapKind::World);
}

void AlwaysInWorldLayer::mainItemToggleCallback(bool folded) {
    constexpr float kSeconds = hud::FoldSwitch::kFoldSeconds;
    queueColumn_->setFolded(folded);

    // The bar takes no taps while it slides. It is made visible first, since after a fold it is
    // hidden and would otherwise slide back unseen.
    bottomBar_->setEnabled(false);
    bottomBar_->setVisible(true);
    // Drops a slide still under way, together with its closing call, which would otherwise apply
    // the earlier fold state after a quick second tap.
    bottomBar_->stopActions();
    const Vec2 barPlace{folded ? width() - 2 : mapToggle_->width() / 2, bottomBar_->y()};
    // Hiding waits until the slide is over. The buttons are enabled again in both cases, as a
    // folded bar is out of reach by being invisible.
    bottomBar_->run({act::moveTo(kSeconds, barPlace), act::call([this, folded] {
                         bottomBar_->setEnabled(true);
                         bottomBar_->setVisible(!folded);
                     })});

    strips_->stopActions();
    if (folded) {
        // When folding, the strips wait a moment and then sink to the bottom edge; when unfolding
        // they rise at once to the bar's top. That height holds even in mid-slide, because the bar
        // moves only sideways.
        strips_->run({act::delay(0.1f), act::eased(ease::out(0.3f), act::moveTo(kSeconds, {strips_->x(), 0}))});
    } else {
        strips_->run(act::moveTo(kSeconds, {strips_->x(), bottomBar_->box().top()}));
    }
}

void AlwaysInWorldLayer::setBottomMenuScrollable(bool scrollable) {
    bottomBar_->setScrollable(scrollable);
}

Vec2 AlwaysInWorldLayer::getNewbieGuidePvePos() const {
    return bottomBar_->storyButton().worldBox().center();
}

Vec2 AlwaysInWorldLayer::getNewbieGuideToResPos() const {
    return mapToggle_->worldBox().center();
}

Vec2 AlwaysInWorldLayer::getNewbieGuideHeadPos() const {
    return playerPanel_->worldBox().center();
}

Vec2 AlwaysInWorldLayer::getNewbieGuideLeftButPos(int number) const {
    const Node* button = eventColumn_->child(number);
    return button ? button->worldBox().center() : Vec2();
}

namespace {

/// The frame around the whole view, which is no more than a rim, does not count.
void collectPictures(const Node& node, Size view, std::vector<Rect>& boxes) {
    for (const Node* child : node.children()) {
        // Skips the hidden node's whole subtree, whose children may still count as visible
        // themselves.
        if (!child->isVisible()) continue;
        const bool isPicture = dynamic_cast<const Sprite*>(child) || dynamic_cast<const NineSlice*>(child) ||
                               dynamic_cast<const engine::Button*>(child);
        if (isPicture) {
            const Rect box = child->worldBox();
            // Only a picture that covers the view both ways is left out: in a view of 960 by 640,
            // one of 960 by 100 stays in. Its children are searched either way.
            if (box.size.width < view.width || box.size.height < view.height) boxes.push_back(box);
        }
        collectPictures(*child, view, boxes);
    }
}

}  // namespace

std::vector<Rect> AlwaysInWorldLayer::picturesInView() const {
    std::vector<Rect> boxes;
    // The view is measured by its world box, in the same units as the children's boxes it is
    // compared with.
    if (isShown()) collectPictures(*this, worldBox().size, boxes);
    return boxes;
}

}  // namespace game
