/*
 * Shows two offers for the same coming donation, one paid with the resource and one with gems, and
 * sends the one that is pressed. The tier comes from the model's count of donations made with this
 * resource, and the content is rebuilt from it at opening and at each UnionTechChanged message. A
 * press only sends a request, and the reply handler only passes the result on to the alert, so new
 * figures arrive through that message.
 */
#include "alliance/technology/UnionDonateDetailLayer.h"

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Outcome kRefusals[] = {{3, "L_kjdjsx"}, {4, "L_jxsx"}, {5, "L_lmdjbz"}};

// One figure of the reward block. The pointer to member picks its amount out of a donation, so one
// loop can draw them all.
struct Gain {
    std::string_view textKey;
    int UnionDonation::*amount;
    /// Its left end and the most that it may take, in shares of the offer's box.
    Vec2 place;
    float width;
};

// A left end plus its width stays short of the next left end, as 0.04 + 0.32 = 0.36 does before
// 0.39, so a label fitted to its width does not run into its neighbour.
constexpr Gain kGains[] = {
    {"L_kjj", &UnionDonation::techExp, {0.04f, 0.29f}, 0.32f},
    {"L_gxj", &UnionDonation::contribution, {0.39f, 0.29f}, 0.3f},
    {"L_swj", &UnionDonation::prestige, {0.72f, 0.29f}, 0.25f},
    {"L_ryxzj", &UnionDonation::honour, {0.04f, 0.13f}, 0.32f},
    {"L_lmzjj", &UnionDonation::fund, {0.39f, 0.13f}, 0.58f},
};

void initRewardUI(Node& box, const UnionDonation& donation) {
    box.add(ui::line("buffBgLine.png", 0.96f * box.width()), at(0.5f, 0.56f));
    box.add(ui::label(tr("L_jangli"), font(20).colored(color::kCyan)), at(0.04f, 0.45f, Anchor::Left));
    for (const Gain& gain : kGains) {
        box.add(ui::label(tr(gain.textKey) + std::to_string(donation.*gain.amount),
                          font(20).fitted(gain.width * box.width())),
                at(gain.place.x, gain.place.y, Anchor::Left));
    }
}

}  // namespace

UnionDonateDetailLayer::UnionDonateDetailLayer(int techType, ResourceType resource)
    : Popup({.title = tr("L_jx"), .size = {1_own, 1.9_own}}),
      techType_(techType),
      resource_(resource),
      content_(panel().add(ui::group(panel().size()))) {
    updateUI();
    listen({DispatchMsgType::UnionTechChanged}, [this] { updateUI(); });
}

void UnionDonateDetailLayer::updateUI() {
    const int given = UnionData::getInstance().getConWith(resource_);
    const std::string count = tr("L_jrjxcs", {{"res", GeneralMethod::getResName(resource_)}});
    content_.removeChildren();
    content_.add(ui::label(fillNumbers(count, {given, kUnionDonationTiers}), font(24).fitted(0.9f * content_.width())),
                 at(0.05f, 0.835f, Anchor::Left).named("label"));
    // The gem offer is built first because the resource offer is placed relative to it.
    auto& gems =
        content_.add(createOffer(saturatingAdd(given, 1), true), at(0.5f, 0.045f, Anchor::Bottom).named("goldBG"));
    content_.add(createOffer(given + 1, false), above(gems, 10).named("resBG"));
}

NodePtr UnionDonateDetailLayer::createOffer(int tier, bool withGems) {
    using GeneralMethod::changeFloatToString;
    const Hero& hero = Hero::getInstance();
    const UnionDonation donation = getContributionSpendGet(techType_, tier, withGems);
    const std::int64_t stock = withGems ? hero.getHeroGems() : hero.getResNumberByType(resource_);
    // A stock equal to the cost is enough.
    const bool enough = stock >= donation.cost;

    auto box = ui::frame("KK.png", {0.92f * content_.width(), 5_own});
    auto& icon = box->add(ui::picture(withGems ? "secLVbotBnIcon.png" : resourceIconName(resource_)), at(0.08f, 0.78f));
    const TextStyle style = font(20).fitted(0.5f * box->width());
    box->add(ui::column(6, 0, ui::label(captioned("L_xq1", changeFloatToString(donation.cost)), style),
                        ui::label(captioned("L_xyu", changeFloatToString(stock)),
                                  style.colored(enough ? color::kWhite : color::kRed))),
             atPoint(icon.x() + 36, icon.y(), Anchor::Left));
    // Once the count given equals kUnionDonationTiers, the next tier lies one past the last, so
    // both offers stay visible with their buttons disabled, however large the stock.
    box->add(ui::button("secLVbotBn1.png", tr("L_jx"), [this, withGems] { donateItemCallback(withGems); }),
             at(0.97f, 0.78f, Anchor::Right).scaled(0.85f).named(withGems ? "donateGems" : "donateResource"))
        .setEnabled(enough && tier <= kUnionDonationTiers);
    initRewardUI(*box, donation);
    return box;
}

void UnionDonateDetailLayer::donateItemCallback(bool withGems) {
    // A VIP level that mayDonateGems turns down leads to a question about the gem shop, and no
    // request is sent.
    if (withGems && !mayDonateGems(Hero::getInstance().getVipLevel())) {
        confirm(tr("L_vipjx"), [] { openGemsShop(); });
        return;
    }
    // The request names the technology, the resource and the way of paying, but neither the tier
    // nor the price shown.
    request(SocketRequestType::UnionContribution,
            {{"tecType", techType_}, {"useType", resource_}, {"goldReplace", withGems}},
            &UnionDonateDetailLayer::donateSocketRequested);
}

void UnionDonateDetailLayer::donateSocketRequested(const Reply& reply) {
    alertOutcome(reply, kRefusals);
}

}  // namespace game
