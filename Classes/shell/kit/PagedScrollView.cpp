/*
 * Shows one page of a ring and turns it by sliding two pages side by side inside a clipped window.
 * A swipe or a caller starts the turn; a timed action on the view itself then calls showPage,
 * which settles the pages and the dots, and reports the new page. The current page number changes
 * only at that point, not when the turn starts.
 */
#include "shell/kit/PagedScrollView.h"

#include <cmath>

#include "shell/kit/Widgets.h"

namespace game {
namespace {

constexpr int kTurnTag = 1;
constexpr float kTurnSeconds = 0.5f;
constexpr float kRestSeconds = 0.1f;
/// The shortest swipe that turns a page, as a share of its width.
constexpr float kSwipeShare = 1.f / 20;

}  // namespace

PagedScrollView::PagedScrollView(Size viewSize) : Node(viewSize), window_(add(ui::group(viewSize))) {
    window_.setClipsChildren(true);
    setTouchListener({
        .began =
            [this](const Touch& touch) { return isShown() && hits(touch.location) ? Claim::Share : Claim::Ignore; },
        .ended =
            [this](const Touch& touch) {
                const float swipe = touch.location.x - touch.start.x;
                // In a view 400 wide a swipe shorter than 20 does nothing; a leftward one turns to
                // the next page.
                if (std::abs(swipe) >= kSwipeShare * width()) scrollPageView(swipe < 0 ? 1 : -1);
            },
    });
}

Node& PagedScrollView::addPage() {
    Node& page = window_.add(ui::group(size()));
    page.setVisible(pages_.empty());
    page.setTag(pageCount() + 1);
    pages_.push_back(&page);
    return page;
}

void PagedScrollView::showPage(int number) {
    if (number < 1 || number > pageCount()) return;
    current_ = number - 1;
    for (int i = 0; i < pageCount(); ++i) {
        pages_[i]->stopAction(kTurnTag);
        pages_[i]->setPosition({});
        pages_[i]->setVisible(i == current_);
    }
    // Loops over the dots, not the pages, because there may be no dots, or fewer than pages when
    // some were added later.
    for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->setPicture(i == current_ ? selectedDot_ : normalDot_);
}

void PagedScrollView::scrollPageView(int direction) {
    if (isRunning(kTurnTag) || pageCount() < 2 || direction == 0) return;
    const int step = direction > 0 ? 1 : -1;
    // Adding the page count keeps the remainder from going negative: from index 0 of 3 pages, a
    // step of -1 gives 2 % 3 = 2.
    const int next = (current_ + step + pageCount()) % pageCount();
    const Vec2 entry{step * width(), 0};
    pages_[next]->setPosition(entry);
    pages_[next]->setVisible(true);
    pages_[next]->run(act::moveTo(kTurnSeconds, {}), kTurnTag);
    pages_[current_]->run(act::moveTo(kTurnSeconds, -entry), kTurnTag);

    const auto rest = [this, next] {
        showPage(next + 1);
        if (PagedScrollViewAutoScrollEnd) PagedScrollViewAutoScrollEnd(currentPage());
    };
    // This action doubles as the lock that the check at the top tests, so the short rest after the
    // callback keeps refusing turns as well.
    run({act::delay(kTurnSeconds), act::call(rest), act::delay(kRestSeconds)}, kTurnTag);
}

void PagedScrollView::enableIndicator(std::string normalPicture, std::string selectedPicture, float height) {
    normalDot_ = std::move(normalPicture);
    selectedDot_ = std::move(selectedPicture);
    removeChild("dots");
    // These pointers belong to the row just removed and must not be used again.
    dots_.clear();
    auto& row = add(ui::row(15), at(0.5f, 0).offset(0, height).z(1).named("dots"));
    for (int i = 0; i < pageCount(); ++i)
        dots_.push_back(&row.push(ui::picture(i == current_ ? selectedDot_ : normalDot_)));
}

}  // namespace game
