/*
 * Builds a screen with two outer tabs, the second of which holds two inner tabs of its own. Every
 * tab is given a function that creates its pane and adds it to the panel, so the ranking is not
 * computed until its tab is opened. The ranking is drawn from a list taken at that moment and kept
 * by the table.
 */
#include "alliance/activity/UnionActiveLayer.h"

#include "alliance/UnionWidgets.h"
#include "alliance/activity/ActivityLevelPane.h"
#include "alliance/activity/SharedResourcesPane.h"
#include "alliance/rules/UnionActivity.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr ui::TabStyle kWelfareTabs{.off = "JTFLWXZ.png",
                                    .pressed = "JTFLXZ.png",
                                    .on = "JTFLXZ.png",
                                    .fontSize = 22,
                                    .gap = 13,
                                    .offColor = color::kBeige,
                                    .onColor = color::kWhite};

constexpr Size kRankRow{810, 52};
// Read by the headings and by the member cells alike, so a column moves as a whole. They are
// shares of the row: 0.08 of 810 is about 65.
constexpr MemberColumns kColumns{0.08f, 0.28f, 0.52f, 0.7f, 0.89f};

void createDonateSpr(Node& cell, const PlacedMember& entry) {
    // Added before the columns, so that the highlight lies under the player's own texts.
    if (isThePlayer(entry.member)) cell.add(ui::frame("zbg.png", kRankRow), centered());
    addMemberColumns(cell, entry, entry.member.dailyActive, kColumns);
    cell.add(ui::line("buffBgLine.png", kRankRow.width), inside(Anchor::Bottom));
}

NodePtr initActRankUI(Size size) {
    auto frame = ui::frame("KK.png", size);
    auto& heads = frame->add(ui::group({kRankRow.width, 42}), inside(Anchor::Top));
    ui::addColumns(heads,
                   {{tr("M_pm"), kColumns.place, 0.14f},
                    {tr("L_cylb"), kColumns.name},
                    {tr("L_zw"), kColumns.duty, 0.17f},
                    {tr("M_dj"), kColumns.level, 0.17f},
                    {tr("L_mrhy"), kColumns.score, 0.2f}},
                   font(20).colored(color::kCyan));

    const std::vector<PlacedMember> ranked = listMembers(compareByDailyActive, compareByDailyActive);
    const EmptyNote note = noteWhenEmpty([rows = static_cast<int>(ranked.size())] { return rows; }, "L_umcy0");
    // The table outlives this function, so the cell filler owns a copy of the list instead of
    // referring to the local one.
    const auto fill = [ranked](Node& cell, int index) { createDonateSpr(cell, ranked[index]); };
    note.place(frame->add(ui::table({kRankRow.width, heads.box().bottom() - 6}, kRankRow.height, note.count, fill),
                          below(heads)));
    return frame;
}

}  // namespace

UnionActiveLayer::UnionActiveLayer() : UnionScreen("L_lmhy") {
    ui::Tabs& tabs = addTabs();
    tabs.addPane(tr("L_uxx"),
                 [this]() -> Node& { return panel().add(std::make_unique<ActivityLevelPane>(panel().size())); });
    tabs.addPane(tr("L_lmfl"), [this]() -> Node& { return initActAwardUI(); });
    tabs.select(0);
}

Node& UnionActiveLayer::initActAwardUI() {
    constexpr Size kBody{832, 412};
    Node& pane = panel().add(ui::group(panel().size()));
    const Placement body = inside(Anchor::Bottom, {0, 22});
    // The strip stands on the top edge of the body: a margin of 22 plus a height of 412 puts it at
    // 434.
    auto& tabs = pane.add(ui::tabs(kWelfareTabs), atPoint(32, 22 + kBody.height, Anchor::BottomLeft));
    tabs.addPane(tr("L_ujl"),
                 [=, &pane]() -> Node& { return pane.add(std::make_unique<SharedResourcesPane>(kBody), body); });
    // This function can run long after the method has returned. The size and placement are
    // therefore captured by value, while the pane may be a reference because the panel owns it.
    tabs.addPane(tr("M_phb"), [=, &pane]() -> Node& { return pane.add(initActRankUI(kBody), body); });
    tabs.select(0);
    return pane;
}

}  // namespace game
