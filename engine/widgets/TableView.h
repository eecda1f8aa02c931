#pragma once

#include <map>
#include <optional>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A list of any length in which only the cells in view exist, so scrolling costs the same for 20 rows and 10,000.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        /// A cell's height, or its width in a horizontal table. Asked once per cell at each reload, unless every cell
        /// has the `uniformExtent`.
        std::function<float(int index)> extent;
        /// Fills an empty cell, which has its size already. A cell lapses, with all bound to it, as it leaves the view.
        std::function<void(Node& cell, int index)> fill;
        /// A tap on a cell that no button in it took; may be empty.
        std::function<void(int index)> tapped;
        /// The extent of every cell, when they are all alike: a reload then costs the same for 10 cells and 100,000.
        std::optional<float> uniformExtent;
        /// With a uniform extent, asked at each reload for the last cell's own extent (a "more" row); may be empty.
        std::function<std::optional<float>()> lastExtent;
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
    int cellCount() const { return count_; }
    /// The distance at which a cell starts; at `count_`, the one at which the last ends.
    float edge(int index) const;
    /// The cell in which a distance lies: -1 before the first, `count_` beyond the last.
    int cellAtDistance(float distance) const;
    /// How far a point of the content is from the outer edge of cell 0.
    float distanceAlong(Vec2 point) const;
    Rect cellBox(int index) const;
    void showCells();
    void createCell(int index);

    Source source_;
    FillOrder order_;
    int count_ = 0;
    /// With a uniform extent, the last cell's.
    float last_ = 0;
    /// Unless the extent is uniform: the distance at which each cell starts, and then the one at which the last ends.
    std::vector<float> edges_{0};
    std::map<int, Node*> cells_;
};

}  // namespace engine
