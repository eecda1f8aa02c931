/*
 * Builds scrolling lists, tables and ranking rows. The tables work through callbacks for count,
 * height, filling and taps, and are reloaded before they are returned, so those callbacks must be
 * ready to run by then. The paged table wraps another source and slips one extra row in behind its
 * rows.
 */
#include "shell/kit/Lists.h"

namespace game::ui {

std::unique_ptr<ListView> list(Size viewSize, float gap) {
    return std::make_unique<ListView>(viewSize, gap);
}

std::unique_ptr<TableView> table(Size viewSize, float rowHeight, std::function<int()> count,
                                 std::function<void(Node&, int)> fill, std::function<void(int)> tapped) {
    TableView::Source source{.count = std::move(count),
                             .extent = [rowHeight](int) { return rowHeight; },
                             .fill = std::move(fill),
                             .tapped = std::move(tapped),
                             .uniformExtent = rowHeight};
    auto view = std::make_unique<TableView>(viewSize, std::move(source));
    view->reload();
    return view;
}

std::unique_ptr<ListView> scrollingText(Size viewSize, std::string text, const TextStyle& style) {
    auto view = list(viewSize);
    view->append(label(std::move(text), style.wrapped(viewSize.width - 8, style.align)));
    return view;
}

std::unique_ptr<TableView> pagedTable(Size viewSize, TableView::Source source, MoreRow more) {
    constexpr float kGap = 7;
    const float moreHeight = GeneralMethod::getSizeFromImage(more.picture).height;
    // Indexes from the source's current count onwards belong to the extra row: with 20 rows, index
    // 20 is "more". The count is asked for each time, so the boundary moves as pages are loaded.
    const auto isMore = [count = source.count](int index) { return index >= count(); };
    // The lambdas capture source and more by value, since the view keeps calling them after this
    // function has returned.
    TableView::Source paged{
        .count = [=] { return source.count() + (more.available() ? 1 : 0); },
        .extent = [=](int index) { return isMore(index) ? moreHeight + kGap : source.extent(index); },
        .fill =
            [=](Node& cell, int index) {
                if (!isMore(index)) return source.fill(cell, index);
                auto& row = cell.add(frame(more.picture, {1.0_w, 1_own}), centered().named("more"));
                row.add(label(more.text, font(22).fitted(0.9f * row.width())), centered());
            },
        .tapped =
            [=](int index) {
                if (isMore(index)) return more.load();
                // The source's tap handler is optional, and calling an empty std::function would
                // throw.
                if (source.tapped) source.tapped(index);
            },
        .uniformExtent = source.uniformExtent,
        .lastExtent = [=]() -> std::optional<float> {
            // The extra row can differ in height from the uniform rows, so its height is reported
            // here while it is the last one. Without it the source's own answer stands, if it has
            // one.
            if (more.available()) return moreHeight + kGap;
            return source.lastExtent ? source.lastExtent() : std::nullopt;
        },
    };
    auto view = std::make_unique<TableView>(viewSize, std::move(paged));
    view->reload();
    return view;
}

void addColumns(Node& row, const std::vector<Column>& columns, const TextStyle& style) {
    for (const Column& column : columns) {
        row.add(label(column.text, style.fitted(column.width * row.width())), at(column.center, 0.5f));
    }
}

std::unique_ptr<NineSlice> rankRow(std::string_view picture, Size size, int rank, float rankCenter,
                                   const std::vector<Column>& columns) {
    auto row = frame(picture, size);
    // Ranks 1 to 3 get a medal. A rank of 4 shows its number, and 0 or a negative rank shows "-".
    const bool medalist = rank >= 1 && rank <= 3;
    if (medalist) {
        row->add(ui::picture(fmt::format("rankTop-{}.png", rank), {size.width, size.height + 4}), at(rankCenter, 0.5f));
    } else {
        row->add(label(rank > 0 ? std::to_string(rank) : "-", font(22)), at(rankCenter, 0.5f));
    }
    addColumns(*row, columns, font(20).colored(medalist ? color::kPaleYellow : color::kWhite));
    return row;
}

}  // namespace game::ui
