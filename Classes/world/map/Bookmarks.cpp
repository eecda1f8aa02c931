/*
 * Stores the bookmark list as a JSON array of rows in the order name, level, x, y, category. The
 * rows carry no keys, so reading and writing must agree on that order. The whole list is read and
 * written at once: a caller changes its own copy and hands all of it back.
 */
#include "world/map/Bookmarks.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "world/WorldMapData.h"

namespace game {

std::vector<Collection> readBookmarks() {
    WorldMapData::copyCollectionData();
    const std::string path = WorldMapData::collectionPath();
    const auto rows = Json::parse(files::read(path).value_or("[]"));
    if (!rows) {
        files::remove(path);
        return {};
    }
    // Wherever a tile came from, a jump to it stays on the map.
    const auto tileNumber = [](const Json& value) { return std::clamp(value.asInt(), 1, kWorldTiles); };
    std::vector<Collection> bookmarks;
    for (const Json& row : rows->items()) {
        // One row that is not an array is passed over, so it does not cost the player the other
        // bookmarks.
        if (!row.isArray()) continue;
        bookmarks.push_back({row[0].asString(), row[1].asInt(), Vec2(tileNumber(row[2]), tileNumber(row[3])),
                             static_cast<BookmarkCategory>(row[4].asInt())});
    }
    return bookmarks;
}

bool writeBookmarks(std::span<const Collection> bookmarks) {
    const Json rows = Json::arrayOf(bookmarks, [](const Collection& one) {
        return Json::array(
            {one.name, one.level, static_cast<int>(one.position.x), static_cast<int>(one.position.y), one.category});
    });
    return files::write(WorldMapData::collectionPath(), rows.dump());
}

}  // namespace game
