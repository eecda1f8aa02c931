/*
 * Builds the bar over the map and passes its buttons on to the map layer, the bookmarks popup or
 * the minimap. A search goes from the boxes to the map's `searchPoint`, which calls back
 * `showSearched` so that the boxes match the tile. The minimap and the curtain under it come and
 * go together, and both are held weakly because their parents own them. The view's centre is
 * remembered while the minimap is closed, so that it opens at the right place.
 */
#include "world/map/WorldTopBar.h"

#include <algorithm>

#include "base/Hero.h"
#include "engine/widgets/EditBox.h"
#include "shell/kit/Kit.h"
#include "world/map/CollectionLayer.h"
#include "world/map/Minimap.h"
#include "world/map/WorldLayer.h"

namespace game {
namespace {

constexpr int kLastSearchable = 599;

int numberIn(const EditBox& box) {
    // Brings the number into range: 0 becomes 1 and 750 becomes 599.
    return std::clamp(myConvert<int>(box.text()), 1, kLastSearchable);
}

/// Keeps the touches on a node from the map behind it.
void shieldMap(Node& node) {
    // A touch elsewhere, or while the node is hidden, is ignored and goes on to the map.
    node.setTouchListener({.began = [&node](const Touch& touch) {
        return node.isShown() && node.hits(touch.location) ? Claim::Swallow : Claim::Ignore;
    }});
}

}  // namespace

// The boxes start with the coordinates of the player's base.
WorldTopBar::WorldTopBar(WorldLayer& map)
    : Sprite("mapsTopBg.png"),
      map_(map),
      xBox_(addCoordinateBox("X", "L_hzb", 0.665f, Hero::getInstance().getPositionInWorld().x)),
      yBox_(addCoordinateBox("Y", "L_zzb", 0.775f, Hero::getInstance().getPositionInWorld().y)) {
    shieldMap(*this);
    add(ui::button("msg.png", [this] { map_.messageItemCallback(); }), at(0.045f, 0.5f).scaled(0.85f).named("plates"));
    addItem("mapsTopBn-1.png", "L_sc", "bookmarks", 0.165f, [] { present<CollectionLayer>(z::kHud); });
    addItem("mapsTopBn-2.png", "L_dw", "locate", 0.338f, [this] { map_.locationItemCallback(); });
    addItem("mapsTopBn-4.png", "L_dt", "minimap", 0.511f, [this] { mapItemCallback(); });
    addItem("mapsTopBn-3.png", "L_czwz", "search", 0.906f, [this] { searchCallBack(); });
}

void WorldTopBar::addItem(std::string picture, std::string_view key, std::string name, float share,
                          std::function<void()> action) {
    auto& item = add(ui::button(std::move(picture), std::move(action)), at(share, 0.5f).named(std::move(name)));
    item.add(ui::label(tr(key), font(20).shadowed({1, -1}).fitted(0.62f * item.width())), at(0.62f, 0.5f));
}

EditBox& WorldTopBar::addCoordinateBox(std::string axis, std::string_view axisKey, float share, float value) {
    // The box is small: the bar's whole height around it opens it too.
    auto& around = add(ui::touchArea({0.11f * width(), height()}, {}), at(share - 0.01f, 0.5f)).setSilent();
    const EditBox::Options options{.background = "edit_bg.png", .style = font(18), .maxLength = 3, .numeric = true};
    auto& box = add(std::make_unique<EditBox>(Size{0.076f * width(), 0.54f * height()}, options),
                    at(share, 0.5f).named("search" + axis));
    add(ui::label(tr(axisKey), font(20).colored(color::kSteel)), leftOf(box, 4));
    // Set after the box is made: the area is added first so that the box lies in front of it, and
    // the click needs the box.
    around.setOnClick([&box] { box.focus(); });
    box.setText(std::to_string(static_cast<int>(value)));
    // Three digits allow up to 999, so the clamped number is written back when editing ends.
    box.onEnd = [&box] { box.setText(std::to_string(numberIn(box))); };
    box.onReturn = [this] { searchCallBack(); };
    return box;
}

void WorldTopBar::searchCallBack() {
    map_.searchPoint({myConvert<int>(xBox_.text()), myConvert<int>(yBox_.text())});
}

void WorldTopBar::showSearched(Vec2 tile) {
    xBox_.setText(std::to_string(static_cast<int>(tile.x)));
    yBox_.setText(std::to_string(static_cast<int>(tile.y)));
}

void WorldTopBar::mapItemCallback() {
    // The same button opens and closes: `minimap_` tells which, and it empties by itself once the
    // node is gone.
    if (minimap_) return closeMinimap();
    minimap_ = add(std::make_unique<Minimap>(), at(0.3f, 0, Anchor::Top).named("map"));
    shieldMap(*minimap_);
    minimap_->onBackKey([this] { closeMinimap(); });
    minimap_->showBase(Hero::getInstance().getPositionInWorld());
    minimap_->showView(viewCentre_);
    // Behind the bar, in front of the land and its buildings.
    curtain_ = map_.add(ui::group(map_.size()), inside(Anchor::BottomLeft).z(1).named("minimapCurtain"));
    curtain_->setTouchListener({.began = [this](const Touch& touch) {
        if (!curtain_ || !curtain_->isShown()) return Claim::Ignore;
        // The wheel is swallowed without closing anything, so it cannot move the land behind an
        // open minimap.
        if (touch.wheel == 0) closeMinimap();
        return Claim::Swallow;
    }});
}

void WorldTopBar::closeMinimap() {
    // Removed before the check below, so a curtain goes even when its minimap is already gone.
    if (curtain_) curtain_->remove();
    if (!minimap_) return;
    // The back key is released first, so that it cannot call this again for a minimap that is
    // closing.
    minimap_->onBackKey({});
    minimap_->close();
}

void WorldTopBar::showViewCentre(Vec2 tile) {
    // Kept even without a minimap, because `mapItemCallback` hands it to the next one.
    viewCentre_ = tile;
    if (minimap_) minimap_->showView(tile);
}

void WorldTopBar::showBase(Vec2 tile) {
    if (minimap_) minimap_->showBase(tile);
}

}  // namespace game
