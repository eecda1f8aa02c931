#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/core/Notify.h"

namespace engine {

TableView::TableView(Size viewSize, Source source, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), source_(std::move(source)), order_(order) {}

TableView::~TableView() = default;

void TableView::reload() {
    for (const auto& [index, cell] : std::exchange(cells_, {})) cell->remove();
    edges_.resize(1);
    for (int index = 0, count = source_.count(); index < count; ++index) {
        edges_.push_back(edges_.back() + std::max(0.0f, source_.extent(index)));
    }
    setContentSize(direction() == Direction::Horizontal ? Size{edges_.back(), height()} : Size{width(), edges_.back()});
}

void TableView::refresh(int index) {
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
    setOffset({-box.left(), height() - box.top()});
}

void TableView::didScroll() {
    showCells();
}

void TableView::didClick(Vec2 world) {
    if (isClickOnButton()) return;
    const float distance = distanceAlong(content().toLocal(world));
    const auto index = static_cast<int>(std::upper_bound(edges_.begin(), edges_.end(), distance) - edges_.begin()) - 1;
    if (cellAt(index) && index < source_.count()) notify(source_.tapped, index);
}

float TableView::distanceAlong(Vec2 point) const {
    if (direction() == Direction::Horizontal) return point.x;
    return order_ == FillOrder::TopDown ? edges_.back() - point.y : point.y;
}

Rect TableView::cellBox(int index) const {
    const float start = edges_[index];
    const float end = edges_[index + 1];
    if (direction() == Direction::Horizontal) return {{start, 0}, {end - start, height()}};
    return {{0, order_ == FillOrder::TopDown ? edges_.back() - end : start}, {width(), end - start}};
}

void TableView::showCells() {
    if (cellCount() == 0) return;
    const Rect view = visibleContent();
    const auto [near, far] = std::minmax({distanceAlong(view.origin), distanceAlong(view.at(Anchor::TopRight))});
    const auto indexOf = [this](auto edge) { return static_cast<int>(edge - edges_.begin()); };
    const int first = std::max(indexOf(std::upper_bound(edges_.begin(), edges_.end(), near)) - 1, 0);
    const int end = indexOf(std::lower_bound(edges_.begin(), edges_.end(), far));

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
    cells_[index] = &cell;
    source_.fill(cell, index);
}

}  // namespace engine
