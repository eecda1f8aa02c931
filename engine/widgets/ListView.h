#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scrolling stack of rows that all exist: from the top down and centred, or from left to right. Rows may change
/// their size at any time, even every frame, or be removed; the stack follows before the next touch or drawing.
class ListView : public ScrollView {
public:
    explicit ListView(Size viewSize, float gap = 0, Direction direction = Direction::Vertical);
    ~ListView() override;

    template <class T>
    T& append(std::unique_ptr<T> row) {
        T& added = *row;
        appendRow(std::move(row));
        return added;
    }
    /// Removes every row. Refilled in the same frame, the list stays where it was scrolled to.
    void clear();
    int rowCount() const;
    /// Null when out of range.
    Node* row(int index) const;

    /// Stacks the rows now, for a caller that needs their positions or wants to scroll.
    void layOut();
    /// Brings a row to the top (or left) of the view, as far as the limits allow.
    void scrollToRow(int index);

    /// A tap on a row that no button in it took.
    std::function<void(int index)> onRowTapped;

protected:
    void didClick(Vec2 world) override;
    void onLayout() override { layOut(); }

private:
    void appendRow(NodePtr row);
    /// Without those that have been removed.
    const std::vector<Weak<Node>>& rows() const;

    mutable std::vector<Weak<Node>> rows_;
    float gap_;
};

}  // namespace engine
