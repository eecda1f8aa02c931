#pragma once

#include "shell/kit/Buttons.h"
#include "world/map/Bookmarks.h"

namespace game {

/// A row of bookmark categories, named "category1" and so on, of which at most one is chosen: the disabled one.
class CategoryPicker final : public Node {
public:
    struct Style {
        /// From one button's middle to the next.
        float spacing = 80;
        bool offersAll = false;
        bool captioned = false;
    };

    /// `onChoose` hears of taps only.
    CategoryPicker(Style style, BookmarkCategory chosen, std::function<void(BookmarkCategory)> onChoose = {});

    BookmarkCategory chosen() const { return chosen_; }
    void choose(BookmarkCategory category);

private:
    std::vector<std::pair<BookmarkCategory, ui::Button*>> buttons_;
    BookmarkCategory chosen_;
};

}  // namespace game
