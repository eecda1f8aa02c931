#pragma once

#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "shell/kit/Widgets.h"

/// Scrolling lists and their rows.
namespace game::ui {

/// A stack of rows that all exist; for a few dozen at most.
std::unique_ptr<ListView> list(Size viewSize, float gap = 0);
/// Rows of one height that exist only while in view, loaded at once.
std::unique_ptr<TableView> table(Size viewSize, float rowHeight, std::function<int()> count,
                                 std::function<void(Node& cell, int index)> fill,
                                 std::function<void(int index)> tapped = {});
/// A text, wrapped to the view's width, that scrolls when it is too long.
std::unique_ptr<ListView> scrollingText(Size viewSize, std::string text, const TextStyle& style = font(20));

/// The last row of a table that is loaded page by page.
struct MoreRow {
    std::string picture;
    std::string text;
    /// Whether there is another page to offer.
    std::function<bool()> available;
    std::function<void()> load;
};

/// A table of the source's rows, followed by a row named "more" while there are more to load. Loaded at once.
std::unique_ptr<TableView> pagedTable(Size viewSize, TableView::Source source, MoreRow more);

/// One text of a ranking row or of its header: centred on a share of the row's width, and no wider than another.
struct Column {
    std::string text;
    float center;
    float width = 0.24f;
};

void addColumns(Node& row, const std::vector<Column>& columns, const TextStyle& style = font(20));
/// A ranking's row: at `rankCenter` a medal for the first three and the number for the rest ("-" when unranked), then
/// the columns, in pale yellow for the first three.
std::unique_ptr<NineSlice> rankRow(std::string_view picture, Size size, int rank, float rankCenter,
                                   const std::vector<Column>& columns);

}  // namespace game::ui
