/*
 * Gives the map's popups and building nodes one shared way to write a tile's coordinates, to tell
 * whose building it is and to picture it.
 */
#include "world/map/TileViews.h"

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"

namespace game {

// A Vec2 holds floats; the format drops the decimals, so (12, 7) reads "12,7".
std::string tileText(Vec2 tile) {
    return fmt::format("{:.0f},{:.0f}", tile.x, tile.y);
}

std::string coordinatesText(Vec2 tile) {
    return captioned("L_zuob", tileText(tile));
}

std::unique_ptr<ui::Button> tileButton(Vec2 tile, std::string caption, std::function<void()> onClick) {
    auto button = ui::button("secLVsBn02.png", std::move(onClick));
    const float room = 0.86f * button->width();
    button->add(ui::label(coordinatesText(tile), font(16).colored(color::kPaleYellow).fitted(room)), at(0.5f, 0.7f));
    button->add(ui::label(std::move(caption), font(20).shadowed({1, -1}).fitted(room)), at(0.5f, 0.34f));
    return button;
}

// Goes by position, not by owner, so the answer follows the hero's position at the time of the
// call.
bool isOwnBase(const WorldBuilding& building) {
    return building.position == Hero::getInstance().getPositionInWorld();
}

// Without the test for 0, owners with no alliance would count as allies of a player whose own id
// is 0.
bool isAllied(const WorldBuilding& building) {
    return building.allianceId != 0 && building.allianceId == UnionData::getInstance().getUnionBaseData().id;
}

// The two kinds may differ in size, so a caller that needs a fixed height scales the result
// itself.
NodePtr buildingPortrait(const WorldBuilding& building) {
    if (!building.isBase()) return ui::picture(WorldMapData::getBuildDFileName(building.resourceType), {136, 126});
    auto card = ui::picture("secLVpHeroBg.png");
    card->add(ui::picture(GeneralMethod::getHeadPicFileName(building.sex), card->size() * 0.9f), centered());
    return card;
}

}  // namespace game
