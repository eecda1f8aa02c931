/*
 * Keeps the rows as weak handles beside the content node that owns them, and stacks them by the
 * current size of their boxes. Layout then gives the scrolled content the size of the stack, from
 * which the inherited scroll limits follow. Indices count only the rows still alive, so a removal
 * shifts those behind it.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

#include "engine/core/Notify.h"

namespace engine {
namespace {

/// Less than can be seen, and more than the rounding that placing a row by its box brings.
constexpr float kPlacingTolerance = 0.01f;

/// Moves a row so that the given point of its box lies at `target`, whatever its anchor and scale.
void alignRow(Node& row, Vec2 share, Vec2 target) {
    const Vec2 shift = target - row.box().at(share);
    if (shift.length() > kPlacingTolerance) row.setPosition(row.position() + shift);
}

}  // namespace

ListView::ListView(Size viewSize, float gap, Direction direction) : ScrollView(viewSize, direction), gap_(gap) {
    enableLayout();
}

ListView::~ListView() = default;

void ListView::appendRow(NodePtr row) {
    rows_.emplace_back(*row);
    content().add(std::move(row));
}

const std::vector<Weak<Node>>& ListView::rows() const {
    std::erase_if(rows_, [](const Weak<Node>& row) { return !row; });
    return rows_;
}

void ListView::clear() {
    // The list is emptied before the first row goes, so code run by a removal finds no rows. The
    // content keeps its size until the next layout.
    for (const Weak<Node>& row : std::exchange(rows_, {})) {
        if (row) row->remove();
    }
}

int ListView::rowCount() const {
    return static_cast<int>(rows().size());
}

Node* ListView::row(int index) const {
    return index >= 0 && index < rowCount() ? rows_[index].get() : nullptr;
}

void ListView::layOut() {
    const bool horizontal = direction() == Direction::Horizontal;
    const auto extent = [horizontal](const Node& row) {
        return horizontal ? row.box().size.width : row.box().size.height;
    };
    // There is one gap fewer than rows: three rows of 40 with a gap of 10 give -10 + 3 * 50 = 140.
    float length = rows().empty() ? 0 : -gap_;
    for (const Weak<Node>& row : rows_) length += extent(*row) + gap_;

    float start = 0;
    for (const Weak<Node>& row : rows_) {
        if (horizontal) {
            alignRow(*row, Anchor::Left, {start, height() / 2});
        } else {
            alignRow(*row, Anchor::Top, {width() / 2, length - start});
        }
        start += extent(*row) + gap_;
    }
    const Size stack = horizontal ? Size{length, height()} : Size{width(), length};
    // An unchanged size is not set again, since that would run `didScroll` for nothing.
    if (stack != content().size()) setContentSize(stack);
}

void ListView::scrollToRow(int index) {
    layOut();
    const Node* wanted = row(index);
    if (!wanted) return;
    const Rect box = wanted->box();
    // In a view 100 high, a row whose top lies at 260 asks for -160, which `setOffset` then
    // limits.
    setOffset({-box.left(), height() - box.top()});
}

void ListView::didClick(Vec2 world) {
    if (isClickOnButton()) return;
    const auto& all = rows();
    const auto tapped = std::find_if(all.begin(), all.end(),
                                     [world](const Weak<Node>& row) { return row->isVisible() && row->hits(world); });
    if (tapped != all.end()) notify(onRowTapped, static_cast<int>(tapped - all.begin()));
}

}  // namespace engine
