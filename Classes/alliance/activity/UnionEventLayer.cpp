/*
 * Shows the alliance's events in a table, each row with a time and a text in the colour of its
 * kind. If the model already holds the log, the constructor builds the table at once; otherwise it
 * requests the log and builds the table when UnionEventsLoaded arrives.
 */
#include "alliance/activity/UnionEventLayer.h"

#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Size kRow{800, 56};
constexpr float kTimeColumn = 0.14f;
constexpr float kTextColumn = 0.66f;

Color colorOf(const UnionEventStruct& event) {
    switch (static_cast<UnionEventType>(event.eventType)) {
        case UnionEventType::TechLevelUp: return color::kCyan;
        case UnionEventType::StageCleared: return color::kOrange;
        default: return color::kWhite;
    }
}

void createEventSpr(Node& cell, const UnionEventStruct& event) {
    const TextStyle style = font(20).colored(colorOf(event));
    // The text is centred on its column, so its width is twice the distance to the right edge: 2 ×
    // 0.34 × 800 = 544. It then begins at 0.32 of the row, clear of the time, which ends at 0.28.
    const float textWidth = 2 * (1 - kTextColumn) * kRow.width;
    cell.add(ui::label(event.time, style.fitted(2 * kTimeColumn * kRow.width)), at(kTimeColumn, 0.5f));
    cell.add(ui::label(event.text, style.wrapped(textWidth).fitted(textWidth, kRow.height - 6)), at(kTextColumn, 0.5f));
    cell.add(ui::picture("fengexian.png"), inside(Anchor::Bottom));
}

}  // namespace

UnionEventLayer::UnionEventLayer() : UnionScreen("L_lmsj") {
    auto& heads = panel().add(ui::group({kRow.width, 34}), at(0.5f, 0.86f, Anchor::Top));
    ui::addColumns(heads, {{tr("L_times"), kTimeColumn}, {tr("L_shijian"), kTextColumn}},
                   font(20).colored(color::kOrange));
    auto& separator = panel().add(ui::picture("fengexian.png"), below(heads));

    // A negative count means not loaded yet. A log that is loaded but empty counts 0 and is not
    // requested again.
    if (UnionData::getInstance().getUnionEventCount() >= 0) {
        initTableView(separator);
    } else {
        listen({DispatchMsgType::UnionEventsLoaded}, [this, &separator] { initTableView(separator); });
        request(GameOperateType::GetEventRecord, {}, {});
    }
}

void UnionEventLayer::initTableView(const Node& separator) {
    const std::vector<UnionEventStruct>& events = UnionData::getInstance().eventLog();
    const EmptyNote note = noteWhenEmpty([rows = static_cast<int>(events.size())] { return rows; }, "L_usj0");
    // Though events is a reference, this capture copies the whole vector, so the cells keep their
    // rows if the model's log changes later.
    const auto fill = [events](Node& cell, int index) { createEventSpr(cell, events[index]); };
    // The message can come more than once; without these removals a second table or note would lie
    // over the first.
    panel().removeChild("events");
    panel().removeChild("emptyNote");
    note.place(panel().add(ui::table({kRow.width, separator.box().bottom() - 22}, kRow.height, note.count, fill),
                           below(separator).named("events")));
}

}  // namespace game
