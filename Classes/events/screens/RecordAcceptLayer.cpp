/*
 * Shows the claimed breeding rewards as a table of times and texts, from a copy of the records
 * taken when the popup is built. The table is added last, because its height is what the header
 * above and the note and button below leave free.
 */
#include "events/screens/RecordAcceptLayer.h"

#include "events/ActivityData.h"
#include "production/MonsterCreateData.h"
#include "shell/DayMonth.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kRowHeight = 34;

// Used for the header and the rows alike, so that a changed share moves both and they stay in
// line.
std::vector<ui::Column> columns(std::string time, std::string event) {
    return {{std::move(time), 0.15f, 0.28f}, {std::move(event), 0.65f, 0.68f}};
}

// A record is three numbers joined by "-". In "3-2-5", 3 and 2 select the monster's name and 5 is
// the number shown. With more or fewer parts the text is empty.
std::string describe(const RecordStruct& record) {
    const std::vector<int> numbers = stringToIntVector(record.record, "-");
    if (numbers.size() != 3) return {};
    return tr("L_lqsl", {{"name", MonsterCreateData::getMonsterName(numbers[0], numbers[1])}, {"num", numbers[2]}});
}

}  // namespace

RecordAcceptLayer::RecordAcceptLayer() : Popup({.title = tr("L_ljjl"), .size = {1_own, 1.9_own}, .dim = 150}) {
    const float width = 0.92f * panel().width();
    auto& header = panel().add(ui::frame("qiansebg.png", {width, 1_own}), at(0.5f, 0.865f, Anchor::Top));
    ui::addColumns(header, columns(tr("L_times"), tr("L_shijian")), font(26).colored(color::kCyan));
    const Node& rule = panel().add(ui::line("fengexian.png", width), below(header));

    const Node& done = panel().add(ui::button("secLVbotBn2.png", tr("L_define"), [this] { close(); }),
                                   at(0.5f, 0.04f, Anchor::Bottom));
    const Node& note = panel().add(ui::label(tr("L_jxst"), font(20).colored(color::kSteel).fitted(width)),
                                   atPoint(header.box().left(), done.box().top() + 10, Anchor::BottomLeft));

    const std::vector<RecordStruct> records = ActivityData::getInstance().breedingRecords();
    // Without records the header, note and button remain, and a message takes the table's place.
    if (records.empty()) {
        panel().add(ui::label(tr("L_mlqsw"), font(26).wrapped(width, Align::Center)), centered());
        return;
    }
    // The cells keep their own copy of the records, so an index stays valid if the model's list
    // changes while the popup is open.
    const auto initCell = [records](Node& cell, int index) {
        ui::addColumns(cell, columns(localDayMonth(records[index].time), describe(records[index])));
    };
    // Of the 12 taken off, 6 are the gap under the rule and 6 remain above the note.
    const Size view{width, rule.box().bottom() - note.box().top() - 12};
    panel().add(ui::table(
                    view, kRowHeight, [count = static_cast<int>(records.size())] { return count; }, initCell),
                below(rule, 6));
}

}  // namespace game
