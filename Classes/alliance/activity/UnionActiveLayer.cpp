#include "alliance/activity/UnionActiveLayer.h"

#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/activity/ActivityLevelPane.h"
#include "alliance/activity/SharedResourcesPane.h"
#include "alliance/rules/UnionActivity.h"
#include "alliance/rules/UnionMembership.h"
#include "base/Hero.h"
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
constexpr float kPlaceColumn = 0.08f;
constexpr float kNameColumn = 0.28f;
constexpr float kDutyColumn = 0.52f;
constexpr float kLevelColumn = 0.7f;
constexpr float kActivityColumn = 0.89f;

void fillRankRow(Node& cell, const PlacedMember& placed) {
    const UnionPlayerStruct& member = placed.member;
    const bool own = member.id == Hero::getInstance().getHeroNumber();
    if (own) cell.add(ui::frame("zbg.png", kRankRow), centered());
    ui::addColumns(cell,
                   {{std::to_string(placed.place), kPlaceColumn},
                    {member.name, kNameColumn},
                    {std::to_string(member.level), kLevelColumn},
                    {GeneralMethod::changeFloatToString(member.dailyActive), kActivityColumn}},
                   font(20).colored(own ? color::kYellow : color::kWhite));
    cell.add(ui::picture(dutyPicture(member.duty)), at(kDutyColumn, 0.5f));
    cell.add(ui::line("buffBgLine.png", kRankRow.width), inside(Anchor::Bottom));
}

NodePtr initActRankUI(Size size) {
    auto frame = ui::frame("KK.png", size);
    auto& heads = frame->add(ui::group({kRankRow.width, 42}), inside(Anchor::Top));
    ui::addColumns(heads,
                   {{tr("M_pm"), kPlaceColumn, 0.14f},
                    {tr("L_cylb"), kNameColumn},
                    {tr("L_zw"), kDutyColumn, 0.17f},
                    {tr("M_dj"), kLevelColumn, 0.17f},
                    {tr("L_mrhy"), kActivityColumn, 0.2f}},
                   font(20).colored(color::kCyan));

    const std::vector<PlacedMember> ranked = placeMembers(UnionData::getInstance().members(), compareByDailyActive,
                                                          compareByDailyActive, Hero::getInstance().getHeroNumber());
    const auto count = [rows = static_cast<int>(ranked.size())] { return rows; };
    const auto fill = [ranked](Node& cell, int index) { fillRankRow(cell, ranked[index]); };
    frame->add(ui::table({kRankRow.width, heads.box().bottom() - 6}, kRankRow.height, count, fill), below(heads));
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
    auto& tabs = pane.add(ui::tabs(kWelfareTabs), atPoint(32, 22 + kBody.height, Anchor::BottomLeft));
    tabs.addPane(tr("L_ujl"),
                 [=, &pane]() -> Node& { return pane.add(std::make_unique<SharedResourcesPane>(kBody), body); });
    tabs.addPane(tr("M_phb"), [=, &pane]() -> Node& { return pane.add(initActRankUI(kBody), body); });
    tabs.select(0);
    return pane;
}

}  // namespace game
