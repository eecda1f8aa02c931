/*
 * Lays out four boxes and a bottom bar once, then fills each with a method of its own that clears
 * the old contents and builds them again from UnionData. Events decide which of them are refilled,
 * so a change of members doesn't touch the notice, for instance. The containers themselves are not
 * replaced, and the stored pointers to them stay valid. Leaving runs from the bottom bar through a
 * question and a garrison check to the request.
 */
#include "alliance/members/UnionIntroPane.h"

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/activity/UnionActiveLayer.h"
#include "alliance/hub/UnionLayer.h"
#include "alliance/members/Leaving.h"
#include "alliance/members/UnionEditorLayer.h"
#include "alliance/rules/UnionActivity.h"
#include "alliance/rules/UnionMembership.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kGap = 8;
constexpr float kMargin = 18;

constexpr Outcome kQuitOutcomes[] = {{-1, "L_uczcg"}, {-2, "L_lmyjs"}};

struct Figure {
    std::string_view icon;
    std::string text;
    std::string name;
};

void unionActItemCallback() {
    openOverHub<UnionActiveLayer>(z::kPopup);
}

// Only reports the result; nothing on the pane is changed from here.
void quitUnionSocketRequested(const Reply& reply) {
    alertOutcome(reply, kQuitOutcomes);
}

}  // namespace

UnionIntroPane::UnionIntroPane(Size size) : Layer(size) {
    // The top right corner lies 4 left of the pane's middle, and the notice starts 8 further
    // right, so the gap is centred. The other two boxes hang below these.
    summary_ = &add(ui::picture("LMMCBG.png"), at(0.5f, 1, Anchor::TopRight).offset(-kGap / 2, -16).named("baseBG"));
    notice_ = &add(ui::picture("NBGGBG.png"), rightOf(*summary_, kGap).named("unionPostBG"));
    activity_ = &add(ui::button("LMHYBG.png", unionActItemCallback), below(*summary_, kGap).named("activity"));
    joinRules_ = &add(ui::picture("JR.png"), below(*notice_, kGap).named("unionJoinBG"));
    bottomBar_ = &addBottomBar(*this);
    showSummary();
    UpdateUnionActExp();
    UpdateUnionPost();
    UpdateUnionJoinType();
    initBottomItem();

    using enum DispatchMsgType;
    // The figures depend on the member list and its total power as well as on the alliance's
    // record, hence the longer list of events.
    listen({UnionMembersChanged, UnionDutiesChanged, UnionTechChanged, BattlePowerChanged}, [this] { showSummary(); });
    listen({UnionTechChanged}, [this] { UpdateUnionActExp(); });
    listen({UnionSettingsSaved}, [this] {
        UpdateUnionPost();
        UpdateUnionJoinType();
    });
    // A new duty can add or remove the settings button.
    listen({UnionOperatedOn, UnionDutiesChanged}, [this] { initBottomItem(); });
}

void UnionIntroPane::showSummary() {
    const UnionData& model = UnionData::getInstance();
    const UnionStruct& own = model.getUnionBaseData();
    Node& box = *summary_;
    box.removeChildren();

    auto& emblem = box.add(ui::picture("LMJJ.png"), inside(Anchor::TopLeft, {kMargin, 14}));
    // What is left beside the emblem after two margins; the name gives up the flag's width as
    // well.
    const float room = box.width() - emblem.box().right() - 2 * kMargin;
    auto& flag = box.add(ui::picture(CountryInfo::getCountryPic(own.leaderCountry), {44, 30}),
                         inside(Anchor::TopRight, {kMargin, 16}).named("country"));
    auto& name = box.add(ui::label(own.name, font(22).colored(color::kGold).fitted(room - flag.box().size.width)),
                         rightOf(emblem, 12, 1).offset(0, -2).named("unionName"));
    auto& leader = box.add(captioned("L_lxm", own.leaderName, room), below(name, 6, 0).named("leaderName"));
    box.add(ui::label(fmt::format("LV.{}", own.level), font(20).colored(color::kGreen)),
            below(leader, 6, 0).named("unionLevel"));

    const Figure figures[] = {
        {"JTZD.png", GeneralMethod::changeFloatToString(model.totalPower()), "unionAtk"},
        {"JTQ.png", GeneralMethod::changeFloatToString(own.gold), "unionGold"},
        // The record's own count is that of the login.
        {"JTRS.png", memberCountText(static_cast<int>(model.members().size()), own.level), "unionMem"},
        {"JTPM.png", GeneralMethod::changeFloatToString(own.rank), "unionPlaces"},
    };
    // Fills two columns row by row: figures 0 and 1 stand at 0.36 of the height, 2 and 3 at 0.16,
    // with the even ones on the left.
    for (int i = 0; const Figure& figure : figures) {
        box.add(ui::row(10, ui::picture(figure.icon), ui::label(figure.text)),
                at(i % 2 == 0 ? 0.11f : 0.56f, i < 2 ? 0.36f : 0.16f, Anchor::Left).named(figure.name));
        ++i;
    }
}

void UnionIntroPane::UpdateUnionActExp() {
    const UnionData& model = UnionData::getInstance();
    Node& box = *activity_;
    box.removeChildren();

    auto& badge = box.add(ui::picture("LMHY.png"), inside(Anchor::Left, {kMargin + 10, 0}));
    badge.add(ui::label(std::to_string(model.getActiveLevel()), font(26).shadowed()), centered());
    // Takes off the 22 between badge and bar and the 18 kept free on the right.
    const float room = box.width() - badge.box().right() - 2 * kMargin - 4;
    auto bar = ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", room);
    showExperience(*bar, model.getUnionBaseData().activityExp, kFullActivityExp);
    box.add(ui::column(8, 0, ui::label(tr("L_lmhy"), font(20).shadowed({1, -1}).fitted(room)), std::move(bar)),
            rightOf(badge, kMargin + 4));
}

void UnionIntroPane::UpdateUnionPost() {
    const UnionStruct& own = UnionData::getInstance().getUnionBaseData();
    const float room = notice_->width() - 2 * kMargin;
    notice_->removeChildren();
    auto& title = notice_->add(ui::label(tr("L_unbgg"), font(20).colored(color::kCyan).fitted(room)),
                               inside(Anchor::TopLeft, {kMargin, 14}));
    // The title's bottom edge is also the height left under it. Less 8 for the gap above the text
    // and 8 below, a title ending at 150 leaves 134.
    notice_->add(ui::scrollingText({room, title.box().bottom() - 2 * kGap}, own.notice),
                 below(title, kGap, 0).named("unionPost"));
}

void UnionIntroPane::UpdateUnionJoinType() {
    const UnionStruct& own = UnionData::getInstance().getUnionBaseData();
    const float room = joinRules_->width() - 2 * kMargin;
    joinRules_->removeChildren();
    joinRules_->add(captioned("L_jrfs", joinTypeText(own.joinType), room),
                    at(0, 0.68f, Anchor::Left).offset(kMargin, 0).named("unionJoinType"));
    joinRules_->add(captioned("L_jrtj", getJoinRequirement(own.levelLimit, own.powerLimit), room),
                    at(0, 0.32f, Anchor::Left).offset(kMargin, 0).named("unionJoinReq"));
}

void UnionIntroPane::initBottomItem() {
    // Leaving is offered whatever the duty; whether it is allowed is settled after the click.
    auto buttons = ui::row(60, barButton("secLVbotBn2.png", tr("L_tclm"), [this] { quitUnionItemCallback(); }));
    if (isOfficer(UnionData::getInstance().getHeroUnionData().duty))
        buttons->push(barButton("secLVbotBn1.png", tr("L_bl"), [] { openOverHub<UnionEditorLayer>(z::kScreen); }));
    bottomBar_->removeChildren();
    bottomBar_->add(std::move(buttons), centered().named("menu"));
}

void UnionIntroPane::quitUnionItemCallback() {
    // No question means that a leader with members left has already been told why they can't go,
    // so nothing more happens.
    if (const auto question = questionBeforeLeaving()) confirm(*question, [this] { quitDefineItemCallback(); });
}

void UnionIntroPane::quitDefineItemCallback() {
    // Checked after the confirmation, so that a garrison that arrived while the question was open
    // still counts.
    if (!checkNoGarrisons()) return;
    request(SocketRequestType::ProcessUnionOperate, {{"type", UnionOperateType::Quit}, {"target", 0}},
            quitUnionSocketRequested);
}

}  // namespace game
