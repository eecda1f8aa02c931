#pragma once

#include "shell/kit/Popup.h"
#include "world/WorldMapData.h"
#include "world/map/Bookmarks.h"

namespace game {

/// Bookmarks a building, under a category or none. A tile is bookmarked only once.
class CollectionTypeLayer final : public Popup {
public:
    explicit CollectionTypeLayer(WorldBuilding building);

private:
    void saveCollectionValue(BookmarkCategory category) const;

    WorldBuilding building_;
};

}  // namespace game
