#pragma once

#include "shell/kit/Popup.h"
#include "world/map/Bookmarks.h"

namespace engine {
class TableView;
}

namespace game {

class CategoryPicker;

/// The list of bookmarks: filter, rename, recategorise, delete or jump to one. Changes are written when it closes.
class CollectionLayer final : public Popup {
public:
    CollectionLayer();

    void close() override;

private:
    void showCollectItemCallbeck(BookmarkCategory filter);
    void fillRow(Node& cell, const Collection& bookmark);
    void addNameBox(Node& row, const Collection& bookmark);
    void rename(Node& nameBox, Label& label, Vec2 tile);
    /// Changes every bookmark of a tile.
    void modify(Vec2 tile, const std::function<void(Collection&)>& change);

    void deleteItemCallback(Vec2 tile);
    void deleteDefineCallback(Vec2 tile);
    void locaitonItemCallback(Vec2 tile);

    std::vector<Collection> bookmarks_ = readBookmarks();
    /// The indices of those that passed the filter when it was chosen.
    std::vector<int> shown_;
    bool isModified_ = false;
    CategoryPicker* filters_;
    engine::TableView* rows_;
    Node* emptyNotice_;
};

}  // namespace game
