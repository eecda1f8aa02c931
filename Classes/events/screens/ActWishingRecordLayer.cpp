/*
 * Lists past wishes under a fixed header, each row giving the gems offered on the left and the
 * gems won, with an icon, on the right.
 */
#include "events/screens/ActWishingRecordLayer.h"

#include "events/screens/EventScreen.h"
#include "shell/kit/Kit.h"

namespace game {

ActWishingRecordLayer::ActWishingRecordLayer(const Json& records) : ListPopup(tr("L_bsjl")) {
    auto& header = panel().add(ui::frame("qiansebg.png", {rowWidth(), 1_own}), at(0.5f, 0.81f));
    ui::addColumns(header, {{tr("L_bsxyTips_5"), 0.2f, 0.36f}, {tr("L_bs"), 0.76f, 0.36f}},
                   font(25).colored(color::kCyan));
    panel().add(ui::line("fengexian.png", rowWidth()), below(header));

    // The filler keeps its own copy of the records for rows filled later. A record [50, 80] gives
    // the texts 50 and X80.
    initScrollView(0.75f, static_cast<int>(records.items().size()), [records](Node& row, int index) {
        const Json& wish = records[index];
        row.add(ui::picture(EventScreen::kGemIcon), at(0.66f, 0.5f));
        ui::addColumns(row,
                       {{std::to_string(wish[0].asInt()), 0.2f}, {fmt::format("X{}", wish[1].asInt()), 0.8f, 0.2f}},
                       font(25));
    });
}

}  // namespace game
