#pragma once

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

namespace game {

/// An endless ring of pages, numbered from 1, of which one shows. A swipe or `scrollPageView` turns exactly one page;
/// the page does not follow the finger. Anchored at its bottom left.
class PagedScrollView final : public Node {
public:
    explicit PagedScrollView(Size viewSize);

    /// Appends an empty page as large as the view, for the caller to fill.
    Node& addPage();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// The page at rest.
    int currentPage() const { return current_ + 1; }
    /// At once, calling nothing back. A number out of range is ignored.
    void showPage(int number);
    /// Turns to the next page (1) or the previous (-1); ignored while a page is turning and for a moment after.
    void scrollPageView(int direction);
    /// A dot for each page added so far, `height` points above the view's bottom edge.
    void enableIndicator(std::string normalPicture, std::string selectedPicture, float height = 25);

    /// A page has come to rest.
    std::function<void(int number)> PagedScrollViewAutoScrollEnd;

private:
    Node& window_;
    std::vector<Node*> pages_;
    std::vector<Sprite*> dots_;
    std::string normalDot_;
    std::string selectedDot_;
    int current_ = 0;
};

}  // namespace game
