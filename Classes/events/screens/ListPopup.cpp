/*
 * Builds the body that list popups share. A subclass calls initScrollView with its number of rows
 * and a filler; the table then asks for cells, and each gets a plate and a separator before the
 * filler adds the content.
 */
#include "events/screens/ListPopup.h"

#include "shell/kit/Kit.h"

namespace game {

ListPopup::ListPopup(std::string title) : Popup({.title = std::move(title), .size = {1_own, 1.76_own}, .dim = 180}) {}

void ListPopup::initScrollView(float top, int count, std::function<void(Node&, int)> fill) {
    constexpr float kBottom = 0.04f;
    constexpr float kGap = 3.5f;
    const Size row{rowWidth(), 2 * GeneralMethod::getSizeFromImage("qiansebg.png").height};
    // The filler receives the plate and not the cell, so its positions are shares of the plate.
    const auto fillCell = [row, fill = std::move(fill)](Node& cell, int index) {
        auto& plate = cell.add(ui::frame("qiansebg.png", row), centered());
        plate.add(ui::line("fengexian.png", row.width), at(0.5f, 0, Anchor::Bottom));
        fill(plate, index);
    };
    // With a top of 0.855 and a panel 1000 high, the view is 815 high.
    const Size view{row.width, (top - kBottom) * panel().height()};
    auto& table = panel().add(ui::table(
                                  view, row.height + kGap, [count] { return count; }, fillCell),
                              at(0.5f, kBottom, Anchor::Bottom));
    // The table is added even without rows, because the note is centred on its box.
    if (count > 0) return;
    const TextStyle note = font(24).colored(color::kSteel).wrapped(0.8f * view.width, Align::Center);
    panel().add(ui::label(tr("L_zwnr"), note), atPoint(table.box().center()).named("nothingListed"));
}

}  // namespace game
