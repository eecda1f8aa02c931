/*
 * Turns two descriptions, one for today and one for the event's total, into tabs, each with a
 * banner, the amount recharged and a row for each tier. A row's button asks ActivityData for the
 * state of its tier and sends the claim for that tier; the callback of the claim then sets the
 * matching flag in ActivityData. The tier is thus all that ties a row, its claim and its flag
 * together. The separator and the recharge button belong to the panel, so they stay while the tabs
 * change.
 */
#include "events/screens/ActRechargeAwardLayer.h"

#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/rules/Offers.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// Where the lists end and the separator lies, measured from the panel's bottom; the recharge
// button takes the room below.
constexpr float kListBottom = 100;

// Each tier has a flag of its own. There is no default, so a tier without a case would change
// nothing.
void markReceived(RechargeTier tier) {
    ActivityData& events = ActivityData::getInstance();
    switch (tier) {
        case RechargeTier::AnyToday: return events.setTodayRechargeRecA(true);
        case RechargeTier::LargeToday: return events.setTodayRechargeRecB(true);
        case RechargeTier::Total: return events.setTotalRechargeRec(true);
    }
}

// The flag is set in the callback and not at the press. The tier is captured by value, because the
// callback runs after this function has returned.
void getItemCallback(RechargeTier tier) {
    claimReward(SocketRequestType::RecActRecharge, {{"type", tier}}, [tier](const Reply&) { markReceived(tier); });
}

}  // namespace

// The keys are views and must point at text that outlives the tabs, as literals do. The threshold
// is a string of its own, since it can be formatted at run time.
struct ActRechargeAwardLayer::Page {
    struct Tier {
        RechargeTier tier;
        std::string threshold;
    };

    std::string_view titleKey;
    std::string_view helpKey;
    std::string_view amountKey;
    // A getter rather than a number, so the amount is read when the page is built.
    int (ActivityData::*amount)() const;
    std::vector<Tier> tiers;
};

ActRechargeAwardLayer::ActRechargeAwardLayer() : EventScreen(ActivityId::RechargeReward) {
    const Page everyday{
        "L_mrcz",
        "L_czts_1",
        "L_njrczl",
        &ActivityData::getTodayRecharge,
        {{RechargeTier::AnyToday, "X1"}, {RechargeTier::LargeToday, fmt::format("X{}", kLargeRechargeToday)}}};
    const Page total{
        "L_ljcz", "L_czts_2", "L_nljczl", &ActivityData::getTotalRecharge, {{RechargeTier::Total, tr("L_X1200")}}};

    ui::Tabs& tabs = addTabs();
    // Each pane keeps its own copy of the page: the list in braces is gone after the loop, while a
    // pane may be built only when its tab is chosen.
    for (const Page& page : {everyday, total}) {
        tabs.addPane(tr(page.titleKey), [this, page]() -> Node& { return createPage(page); });
    }
    tabs.select(0);

    panel().add(ui::line("fengexian.png", kContentWidth), at(0.5f, 0, Anchor::Top).offset(0, kListBottom));
    panel().add(ui::button("secLVbotBn2.png", tr("M_chongzhi"), [this] { rechageItemCallabck(); }),
                at(0.5f, 0.04f, Anchor::Bottom).named("recharge"));
}

Node& ActRechargeAwardLayer::createPage(const Page& content) {
    Node& page = addPage();
    Node& banner = addBanner(page, {.illustration = "yindao.png", .detailsKey = "L_hdqjTips_1", .footer = 36});
    addHelp(banner, [key = content.helpKey] { present(DetailedMsgLayer::createAct(tr(key)), z::kAlert); });

    // Read once for each page, so the label does not follow a later change of the amount.
    const int recharged = (ActivityData::getInstance().*content.amount)();
    const TextStyle style = font(20).outlined(2);
    banner.add(ui::row(8, ui::label(tr(content.amountKey), style.fitted(400)),
                       gems(ui::label(std::to_string(recharged), style.colored(color::kPaleYellow)))),
               inside(Anchor::BottomLeft, {176, 10}).named("recharged"));

    ListView& list = addList(page, banner, kListBottom);
    for (const Page::Tier& row : content.tiers) list.append(createSpr(row.tier, tr(content.titleKey), row.threshold));
    return page;
}

NodePtr ActRechargeAwardLayer::createSpr(RechargeTier tier, const std::string& caption, std::string threshold) {
    NodePtr row = box(100);
    row->setName(fmt::format("tier{}", static_cast<int>(tier)));
    row->add(ui::row(5, ui::label(caption, font(20).fitted(150)), ui::picture(kGemIcon, {30, 30}),
                     ui::label(std::move(threshold), font(20).colored(color::kPaleYellow))),
             at(0.03f, 0.5f, Anchor::Left));
    // The awards go in before the label, which is placed 12 to the left of them.
    const Node& awards = row->add(awardRow(rechargeReward(tier)), at(0.53f, 0.5f, Anchor::Left));
    row->add(ui::label(tr("L_khd"), font(20).fitted(115)), leftOf(awards, 12));
    // The state is passed as a function, so that it can be read again once markReceived has
    // changed it.
    row->add(rewardButton([tier] { return ActivityData::getInstance().getRechargeAwardState(tier); },
                          [tier] { getItemCallback(tier); }),
             at(0.98f, 0.5f, Anchor::Right));
    return row;
}

}  // namespace game
