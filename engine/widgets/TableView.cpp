/*
 * Keeps cells only for the part of a list that is in view. A reload measures the list and sets the
 * content size; scrolling turns the visible rectangle into a range of indices, removes the cells
 * outside it and creates those that are missing. Places are reckoned as distances from the outer
 * edge of cell 0, which `distanceAlong` and `cellBox` convert from and to the content's
 * coordinates, where y grows upwards.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Notify.h"

namespace engine {

TableView::TableView(Size viewSize, Source source, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), source_(std::move(source)), order_(order) {}

TableView::~TableView() = default;

void TableView::reload() {
    // The map is emptied first, so a call into the table during a removal finds no cell that is
    // going away.
    for (const auto& [index, cell] : std::exchange(cells_, {})) cell->remove();
    count_ = std::max(source_.count(), 0);
    // Keeps the leading 0, so there is one more edge than there are cells: extents of 40, 60 and
    // 50 give 0, 40, 100, 150.
    edges_.resize(1);
    if (source_.uniformExtent) {
        const std::optional<float> last = source_.lastExtent ? source_.lastExtent() : std::nullopt;
        last_ = std::max(0.0f, last.value_or(*source_.uniformExtent));
    } else {
        edges_.reserve(static_cast<std::size_t>(count_) + 1);
        for (int index = 0; index < count_; ++index) {
            edges_.push_back(edges_.back() + std::max(0.0f, source_.extent(index)));
        }
    }
    const float length = edge(count_);
    setContentSize(direction() == Direction::Horizontal ? Size{length, height()} : Size{width(), length});
}

float TableView::edge(int index) const {
    if (!source_.uniformExtent) return edges_[static_cast<std::size_t>(index)];
    const float extent = std::max(0.0f, *source_.uniformExtent);
    if (index < count_) return static_cast<float>(index) * extent;
    // Five cells of 40, the last with 60 of its own, end at 4 * 40 + 60 = 220.
    return count_ == 0 ? 0 : static_cast<float>(count_ - 1) * extent + last_;
}

int TableView::cellAtDistance(float distance) const {
    if (distance < 0) return -1;
    if (!source_.uniformExtent) {
        // A cell owns its start but not its end: with edges 0, 40, 100, a distance of 40 finds the
        // 100 at position 2 and gives cell 1. A cell with no extent is never the answer.
        return static_cast<int>(std::upper_bound(edges_.begin(), edges_.end(), distance) - edges_.begin()) - 1;
    }
    // Past the end, or in the last cell, which may have an extent of its own.
    if (count_ == 0 || distance >= edge(count_)) return count_;
    const float extent = *source_.uniformExtent;
    if (distance >= edge(count_ - 1)) return count_ - 1;
    // Here the extent is positive.
    return std::clamp(static_cast<int>(std::floor(distance / extent)), 0, count_ - 1);
}

void TableView::refresh(int index) {
    // Only the removal happens here; `showCells` then fills the gap, provided that the index is
    // still in view.
    if (const auto entry = cells_.extract(index)) entry.mapped()->remove();
    showCells();
}

Node* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

void TableView::scrollToCell(int index) {
    if (cellCount() == 0) return;
    const Rect box = cellBox(std::clamp(index, 0, cellCount() - 1));
    // In a view 200 high, a cell whose top is at 500 needs an offset of -300 to meet the view's
    // top.
    setOffset({-box.left(), height() - box.top()});
}

void TableView::didScroll() {
    showCells();
}

void TableView::didClick(Vec2 world) {
    if (isClickOnButton()) return;
    const int index = cellAtDistance(distanceAlong(content().toLocal(world)));
    // The source may have shrunk since the last reload while its old cells are still shown, so its
    // present count is asked too.
    if (cellAt(index) && index < source_.count()) notify(source_.tapped, index);
}

float TableView::distanceAlong(Vec2 point) const {
    if (direction() == Direction::Horizontal) return point.x;
    return order_ == FillOrder::TopDown ? edge(count_) - point.y : point.y;
}

Rect TableView::cellBox(int index) const {
    const float start = edge(index);
    const float end = edge(index + 1);
    if (direction() == Direction::Horizontal) return {{start, 0}, {end - start, height()}};
    return {{0, order_ == FillOrder::TopDown ? edge(count_) - end : start}, {width(), end - start}};
}

// The range is half open. With cells of 40 and a view from 50 to 120, `first` is 1 and `end` is 3,
// since cell 3 only starts at 120. The map is sorted by index, so cells out of range are dropped
// from its two ends.
void TableView::showCells() {
    if (cellCount() == 0) return;
    const Rect view = visibleContent();
    // From the top down, the view's lower corner is the farther one, so the two distances are put
    // in order.
    const auto [near, far] = std::minmax({distanceAlong(view.origin), distanceAlong(view.at(Anchor::TopRight))});
    const int first = std::max(cellAtDistance(near), 0);
    // The first cell that starts at or beyond the far side.
    int end = std::clamp(cellAtDistance(far), 0, cellCount());
    while (end < cellCount() && edge(end) < far) ++end;
    while (end > 0 && edge(end - 1) >= far) --end;

    while (!cells_.empty() && cells_.begin()->first < first) cells_.extract(cells_.begin()).mapped()->remove();
    while (!cells_.empty() && cells_.rbegin()->first >= end) cells_.extract(--cells_.end()).mapped()->remove();
    // The counts are asked anew each time, since filling a cell may reload the table.
    for (int index = first; index < std::min(end, cellCount()); ++index) {
        if (!cells_.contains(index) && index < source_.count()) createCell(index);
    }
}

void TableView::createCell(int index) {
    const Rect box = cellBox(index);
    Node& cell = content().add(std::make_unique<Node>(box.size), atPoint(box.origin, Anchor::BottomLeft).z(index));
    // Recorded before it is filled, so that a reload from within `fill` finds this cell too.
    cells_[index] = &cell;
    source_.fill(cell, index);
}

}  // namespace engine
