#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A list of any length in which only the cells in view exist, so scrolling costs the same for 20 rows and 10,000.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        /// A cell's height, or its width in a horizontal table. Asked once per cell at each reload.
        std::function<float(int index)> extent;
        /// Fills an empty cell, which has its size already. A cell lapses, with all bound to it, as it leaves the view.
        std::function<void(Node& cell, int index)> fill;
        /// A tap on a cell that no button in it took; may be empty.
        std::function<void(int index)> tapped;
    };

    /// Where cell 0 is.
    enum class FillOrder { TopDown, BottomUp };

    /// Empty until the first `reload`.
    TableView(Size viewSize, Source source, Direction direction = Direction::Vertical,
              FillOrder order = FillOrder::TopDown);
    ~TableView() override;

    /// Asks the source for everything again, staying as far from the top (or left) as it was. Until then the source is
    /// never asked to fill an index at or beyond its present `count`.
    void reload();
    /// Fills one cell again, if it is in view.
    void refresh(int index);
    /// Null unless the cell is in view.
    Node* cellAt(int index) const;
    /// Brings a cell to the top (or left) of the view, as far as the limits allow.
    void scrollToCell(int index);

protected:
    void didScroll() override;
    void didClick(Vec2 world) override;

private:
    int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
    /// How far a point of the content is from the outer edge of cell 0.
    float distanceAlong(Vec2 point) const;
    Rect cellBox(int index) const;
    void showCells();
    void createCell(int index);

    Source source_;
    FillOrder order_;
    /// The distance at which each cell starts, and then the one at which the last ends.
    std::vector<float> edges_{0};
    std::map<int, Node*> cells_;
};

}  // namespace engine
