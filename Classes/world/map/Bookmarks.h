#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/Prelude.h"

/// The player's bookmarks of map tiles, which live only in a file on the device.
namespace game {

/// `All` is a filter only.
enum class BookmarkCategory { None, Resources, Enemies, Friends, All };

struct Collection {
    std::string name;
    int level = 0;
    Vec2 position;
    BookmarkCategory category = BookmarkCategory::None;
};

/// In the order of adding. A damaged file is deleted and reads as empty.
std::vector<Collection> readBookmarks();
/// Replaces the file; false, leaving it as it was, when it cannot be written.
bool writeBookmarks(std::span<const Collection> bookmarks);

}  // namespace game
