/*
 * Draws a building on the map and hangs its plate and marks on the picture as named children.
 * Later calls look these up by name, so a building without a plate is simply passed over. Whether
 * the plate shows depends on two flags, the label switch and the cover by the menu bar.
 * showPlate() combines them, so one can change without losing the other.
 */
#include "world/map/WorldBuildingNode.h"

#include <utility>

#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"
#include "world/MissionData.h"
#include "world/map/TileViews.h"

namespace game {
namespace {

std::string mapPicture(const WorldBuilding& building) {
    return building.isBase() ? "w_build1.png" : WorldMapData::getBuildFileName(building.resourceType);
}

}  // namespace

WorldBuildingNode::WorldBuildingNode(const WorldBuilding& building, bool labelsVisible)
    : sprite_(add(ui::picture(mapPicture(building)))), labelsVisible_(labelsVisible) {
    setName(fmt::format("tile_{}_{}", building.position.x, building.position.y));
    setTag(tileTag(building.position));
    // The node takes the picture's size before the picture is centred in it. addNamePlate() relies
    // on this width too.
    setSize(sprite_.size());
    sprite_.place(centered().named("sprite"));

    if (!building.isBase()) {
        // A resource point gets its plate even while labels are hidden, because setOccupied()
        // hangs the flag on it. The plate must therefore exist first, and setLabelsVisible() hides
        // it afterwards if need be.
        addLevelPlate(building.level);
        setOccupied(MissionData::getInstance().haveMission(building.position));
        setLabelsVisible(labelsVisible);
        return;
    }
    setProtected(building.isProtected);
    if (labelsVisible) addNamePlate(building);
    if (!building.country.empty()) {
        sprite_.add(ui::picture(CountryInfo::getCountryPic(building.country)), inside(Anchor::BottomLeft).z(1));
    }
}

WorldBuildingNode* WorldBuildingNode::onTile(Vec2 tile) {
    // The cast gives null both for a tile without a node and for a node of another type.
    return dynamic_cast<WorldBuildingNode*>(WorldMapData::getIntence().getBuildingByPoint(tile).node.get());
}

void WorldBuildingNode::addLevelPlate(int level) {
    sprite_.add(ui::plate("wareNumbg.png", std::to_string(level)), at(0.3f, 0.88f).z(2).named("explain"));
}

void WorldBuildingNode::addNamePlate(const WorldBuilding& base) {
    constexpr float kPadding = 10;
    auto& plate = sprite_.add(ui::frame("ZD.png", {1.2f * width(), 26}), at(0.5f, 1).z(2).named("explain"));
    float left = kPadding;
    // The icon pushes the name to the right. On a plate 120 wide without it, the name has 100 of
    // room around 60; with an icon that ends at 30, it has 80 around 70.
    if (isOwnBase(base) || isAllied(base)) {
        left = plate.add(ui::picture("wMap-I.png"), inside(Anchor::Left, {6, 0})).box().right();
    }
    const float room = plate.width() - left - kPadding;
    plate.add(ui::label(utf8::withoutFormatCharacters(base.name),
                        font(18).colored(color::kYellow).fitted(room, plate.height())),
              atPoint(left + room / 2, plate.height() / 2));
}

void WorldBuildingNode::setLabelsVisible(bool visible) {
    labelsVisible_ = visible;
    showPlate();
}

void WorldBuildingNode::coverPlateBelow(float barTop) {
    const Node* plate = sprite_.child("explain");
    if (!plate) return;
    // Compared in world space, as the plate's own position is relative to the picture it hangs on.
    const bool covered = plate->worldBox().origin.y < barTop;
    // exchange() stores the new state and returns the old one, so the plate is touched only when
    // the state flips.
    if (std::exchange(plateCovered_, covered) != covered) showPlate();
}

void WorldBuildingNode::showPlate() {
    if (Node* plate = sprite_.child("explain")) plate->setVisible(labelsVisible_ && !plateCovered_);
}

void WorldBuildingNode::setOccupied(bool occupied) {
    Node* plate = sprite_.child("explain");
    if (!plate) return;
    // The old flag goes first, so repeated calls never stack two, and false just clears it.
    plate->removeChild("mask");
    if (occupied) plate->add(ui::picture("resFlag.png"), centered().z(-1).named("mask"));
}

void WorldBuildingNode::setProtected(bool isProtected) {
    // Removed first for the same reason as the flag: at most one shield, however often this is
    // called.
    sprite_.removeChild("protect");
    if (isProtected) sprite_.add(ui::picture("shield.png"), centered().named("protect"));
}

void WorldBuildingNode::flash() {
    sprite_.run({act::tintTo(0.3f, {100, 100, 100}), act::tintTo(0.3f, sprite_.tint())});
}

}  // namespace game
