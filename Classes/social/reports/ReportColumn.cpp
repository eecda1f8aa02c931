/*
 * Stacks report content downwards: `put` places nodes on an open row and notes the tallest, and
 * `endRow` adds that height to the page through `space`, then starts afresh.
 */
#include "social/reports/ReportColumn.h"

#include <algorithm>

namespace game {

ReportColumn::ReportColumn(float width) : Node({width, 0}), written_(add(ui::group())) {}

Node& ReportColumn::section(std::string title) {
    if (height() > 0) space(16);
    auto strip = ui::plate("formTextReportBg.png", std::move(title), font(20).colored(color::kCyan));
    const float share = (1 - strip->width() / width()) / 2;
    Node& added = put(std::move(strip), share);
    endRow(10);
    return added;
}

void ReportColumn::line(std::string text, const TextStyle& style) {
    put(ui::label(std::move(text), style.wrapped((1 - 2 * kIndent) * width(), style.align)));
    endRow(4);
}

void ReportColumn::space(float length) {
    setSize({width(), height() + length});
    // A page that is 120 high keeps the holder at 120, and `put` places the next node at -120 in
    // it, which is the page's bottom edge.
    written_.setPosition({0, height()});
}

Node& ReportColumn::put(NodePtr node, float share) {
    rowHeight_ = std::max(rowHeight_, node->height());
    return written_.add(std::move(node), atPoint(share * width(), -height(), Anchor::TopLeft));
}

void ReportColumn::endRow(float gap) {
    space(std::exchange(rowHeight_, 0) + gap);
}

}  // namespace game
