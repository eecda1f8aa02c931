/*
 * Sells the growth plan and lists a reward for each of its levels. Hero holds all the state: a
 * purchase marks the plan as bought and opens every level, and each claim takes its own level out
 * again. The one button under the pitch either leads to the gems shop or buys, depending on the
 * VIP level, and is refreshed when that level or the purchase changes. Buying goes through static
 * functions, so its reply is handled even after the screen has closed.
 */
#include "events/screens/ActGrowupPlan.h"

#include "base/Gems.h"
#include "base/Hero.h"
#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/rules/Offers.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

bool mayBuy() {
    return Hero::getInstance().getVipLevel() >= kGrowthPlanVipLevel;
}

// Turns the plan's state into the one that the reward button understands. States other than the
// two named show as locked.
RewardState rewardState(int level) {
    switch (Hero::getInstance().growthPlanStateWithLevel(level)) {
        case GrowthPlanState::Claimable: return RewardState::Receivable;
        case GrowthPlanState::Received: return RewardState::Received;
        default: return RewardState::Locked;
    }
}

void receiveButtonBack(int level) {
    claimReward(
        SocketRequestType::ReceiveGrowthPlan, {{"level", level}},
        [level](const Reply&) { Hero::getInstance().removeGrowthPlanReceived(level); }, Refusals::Coded);
}

}  // namespace

// `addPitch` must come first: it sets the button and the list that the other two calls use, and
// both are null until then.
ActGrowupPlan::ActGrowupPlan() : EventScreen(ActivityId::GrowthPlan) {
    addPitch();
    updateAwardUI();
    updateRechargeButton();
    listen({DispatchMsgType::VipChanged}, [this] { updateRechargeButton(); });
}

void ActGrowupPlan::addPitch() {
    Node& banner = addBannerPicture(panel(), "hduibg.jpg");
    const TextStyle text = font(20).outlined(2);
    banner.add(ui::picture(ActivityData::getIconNameById(ActivityId::GrowthPlan)), at(0.03f, 0.7f, Anchor::Left));
    banner.add(ui::row(6, ui::label(tr("L_dzhb"), text.fitted(110)),
                       ui::label("400%", font(50).colored(color::kPaleYellow).outlined(3))),
               at(0.03f, 0.23f, Anchor::Left));

    const TextStyle line = text.fitted(0.62f * banner.width());
    banner.add(ui::column(1, 0, ui::label(tr("L_ycdr"), line),
                          ui::label(tr("L_czjh"), line.colored(color::kPaleYellow)), ui::label(tr("L_jsdjdd"), line)),
               at(0.36f, 0.95f, Anchor::TopLeft));
    banner.add(ui::label(tr("L_ddvip2"), text.colored(color::kMint).wrapped(0.39f * banner.width()).fitted(0, 56)),
               at(0.36f, 0.22f, Anchor::Left));
    buy_ = &banner.add(ui::button("secLVbotBn2.png", rechargeCallback),
                       at(0.985f, 0.23f, Anchor::Right).scaled(0.88f).named("buy"));
    rewards_ = &addList(panel(), banner, 20);
}

// Appends one row per level, so it may run only once; a second call would double the rows. The
// claim button asks for its state through a callback and needs no new row after a claim.
void ActGrowupPlan::updateAwardUI() {
    for (const int level : kGrowthPlanLevels) {
        Node& row = rewards_->append(box(78));
        row.setName(fmt::format("level{}", level));
        row.add(ui::label(fmt::format("LV.{}", level), font(30).colored(color::kPaleYellow)),
                at(0.069f, 0.5f, Anchor::Left));
        row.add(ui::picture(kGemIcon), at(0.35f, 0.5f).scaled(1.4f));
        row.add(ui::label(fmt::format("x{}", growthPlanGems(level)), font(30)), at(0.4f, 0.5f, Anchor::Left));
        auto& claim =
            row.add(rewardButton([level] { return rewardState(level); }, [level] { receiveButtonBack(level); }),
                    at(0.87f, 0.5f));
        claim.setFaces({.normal = "secLVsBn01.png"});
    }
}

void ActGrowupPlan::updateRechargeButton() {
    const bool bought = Hero::getInstance().getBuyGrowthPlan();
    // The VIP level is looked at before the purchase. Below the required level the button offers a
    // recharge and stays enabled; above it, it offers the plan until that is bought and is then
    // disabled.
    buy_->setCaption(tr(!mayBuy() ? "M_chongzhi" : bought ? "L_jgm" : "L_gm"));
    buy_->setEnabled(!mayBuy() || !bought);
}

void ActGrowupPlan::rechargeCallback() {
    if (!mayBuy()) return openGemsShop();
    if (GeneralMethod::checkGoldNumber(kGrowthPlanPrice)) {
        RequestType(GameOperateType::BuyGrowthPlan).send({}, buyGrowupPlanComplete);
    }
}

// Runs after the server has accepted the purchase; a refusal charges nothing. Hero is updated
// before the badges are told and the button is redrawn, since the button reads its state from
// there. The screen may be gone by now, hence the check.
void ActGrowupPlan::buyGrowupPlanComplete(const Reply& reply) {
    if (!accepted(reply)) return;
    chargeGems(kGrowthPlanPrice, "成长计划");
    Hero& hero = Hero::getInstance();
    hero.setBuyGrowthPlan(true);
    hero.setGrowthPlanNotReveice({kGrowthPlanLevels.begin(), kGrowthPlanLevels.end()});
    post(DispatchMsgType::BadgesChanged);
    if (ActGrowupPlan* screen = getInstance()) screen->updateRechargeButton();
}

}  // namespace game
