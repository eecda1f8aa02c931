/*
 * Shows a building with a row of categories and, on saving, appends it to the stored bookmarks.
 * The list is read at the moment of saving, not when the popup opens, so the check for duplicates
 * sees its current state. The popup then closes, whether the bookmark was added or the tile was
 * already listed.
 */
#include "world/map/CollectionTypeLayer.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"
#include "world/map/CategoryPicker.h"
#include "world/map/TileViews.h"

namespace game {

CollectionTypeLayer::CollectionTypeLayer(WorldBuilding building)
    : Popup({.picture = "secLVpupBg.png", .dim = 150}), building_(std::move(building)) {
    panel().setTitle(tr("L_sc"));
    const float width = panel().width();
    auto& portrait = panel().add(buildingPortrait(building_), at(0.17f, 0.69f));
    // Brings portraits of different heights to 100: one that is 125 high is scaled by 0.8.
    portrait.setScale(100 / portrait.height());
    panel().add(
        ui::column(6, 0, ui::label(utf8::withoutFormatCharacters(building_.name), titleFont(26).fitted(0.62f * width)),
                   ui::label(fmt::format("LV.{}", building_.level), font(20).colored(color::kPaleYellow)),
                   ui::label(coordinatesText(building_.position), font(20))),
        at(0.29f, 0.69f, Anchor::Left));

    panel().add(ui::line("fengexian.png", 0.9f * width), at(0.5f, 0.555f));
    panel().add(ui::label(tr("L_scfl"), font(22).colored(color::kCyan).fitted(0.9f * width)), at(0.5f, 0.505f));
    // Without All there are three categories, so the row takes up three quarters of the panel.
    const CategoryPicker::Style style{.spacing = width / 4, .captioned = true};
    // Starting from None lets the player save without a tap; the bookmark then belongs to no
    // category and is listed only under All.
    auto& picker = panel().add(std::make_unique<CategoryPicker>(style, BookmarkCategory::None), at(0.5f, 0.38f));

    const auto saveItemCallback = [this, &picker] {
        saveCollectionValue(picker.chosen());
        close();
    };
    panel().add(ui::button("secLVHealthBn01.png", tr("M_fh"), [this] { close(); }), at(0.3f, 0.12f).named("back"));
    panel().add(ui::button("secLVHealthBn01.png", tr("L_bc"), saveItemCallback), at(0.7f, 0.12f).named("save"));
}

void CollectionTypeLayer::saveCollectionValue(BookmarkCategory category) const {
    std::vector<Collection> bookmarks = readBookmarks();
    const Vec2 tile = building_.position;
    // Only the tile is compared, so a bookmark that was renamed, or whose building has since
    // changed level, still counts as a duplicate.
    if (std::ranges::find(bookmarks, tile, &Collection::position) != bookmarks.end()) {
        alert(tr("L_zbysc", {{"point", fmt::format("({})", tileText(tile))}}));
        return;
    }
    bookmarks.push_back(
        {tr("L_mcdj", {{"name", building_.name}, {"level", building_.level}}), building_.level, tile, category});
    writeBookmarks(bookmarks);
}

}  // namespace game
