/*
 * Sells prestige through a fixed list of offers and books the purchase when the server answers. A
 * tap passes through a confirmation and a check of funds to the request, and the sent offer is
 * stored outside the layer. The reply takes it back to learn the cost and the currency, so the
 * booking works with the layer closed.
 */
#include "commander/profile/HeroPrestigeLayer.h"

#include "base/Asked.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "commander/Screens.h"
#include "commander/rules/Commander.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

Asked<PrestigeOffer>& askedOffers() {
    static Asked<PrestigeOffer> offers;
    return offers;
}

}  // namespace

// The offer is taken before the reply is judged, so a refused exchange does not leave it behind
// for the next reply.
void receivePrestigeExchanged(const Reply& reply) {
    const auto offer = askedOffers().take();
    if (!offer || !accepted(reply)) return;
    Hero& hero = Hero::getInstance();
    const int gained = reply["getPrestige"].asInt();
    // The gain comes from the reply, not from the offer. The sum stops at the type's limit instead
    // of overflowing.
    hero.setPrestigeExp(saturatingAdd(hero.getPrestigeExp(), gained), true);
    // This count keeps the buttons off when the layer is opened again the same day.
    hero.setExPrestigeToday(hero.getExPrestigeToday() + 1);
    if (offer->inGems) {
        chargeGems(offer->cost, "授勋");
    } else {
        hero.updateInfect(offer->cost, false);
    }
    if (auto* screen = HeroPrestigeLayer::getInstance()) screen->closeOffers();
    toast(tr("L_tzcg", {{"num", gained}}));
}

void forgetAskedOffers() {
    askedOffers().clear();
}

HeroPrestigeLayer::HeroPrestigeLayer() : FramedScreen({.title = tr("L_kytz"), .picture = "secLv3-Bg.png"}) {
    auto& subtitle = panel().add(ui::label(tr("L_mttz"), font(28).colored(color::kCyan).fitted(760)), at(0.5f, 0.82f));
    auto& rows = panel().add(ui::column(10, 0.5f), below(subtitle, 18));
    for (const PrestigeOffer& offer : kPrestigeOffers) rows.push(createSpr(offer));
}

NodePtr HeroPrestigeLayer::createSpr(const PrestigeOffer& offer) {
    auto row = ui::frame("secLVtextBg01.png", {1_own, 94});
    row->add(ui::icon(fmt::format("technology{}.png", offer.type)), at(0.075f, 0.5f));
    row->add(ui::label(tr(offer.nameKey) + tr("L_kjd", {{"num", offer.prestige}}),
                       font(20).colored(color::kGold).fitted(570)),
             at(0.145f, 0.68f, Anchor::Left));
    row->add(ui::label(tr(offer.inGems ? "L_hfbs" : "L_hfgrt", {{"use", offer.cost}})),
             at(0.145f, 0.32f, Anchor::Left));

    // The button keeps its own copy of the offer, as does the confirmation later, so neither
    // depends on the caller's reference.
    auto& exchange = row->add(ui::button("secLVupBn.png", [this, offer] { prestigeUpgradeItemCallback(offer); }),
                              at(0.97f, 0.5f, Anchor::Right).named(fmt::format("exchange{}", offer.type)));
    // One exchange of any kind turns off all the rows, since they share one daily count.
    exchange.setEnabled(Hero::getInstance().getExPrestigeToday() == 0);
    buttons_.push_back(&exchange);
    return row;
}

void HeroPrestigeLayer::prestigeUpgradeItemCallback(const PrestigeOffer& offer) {
    confirm(tr(offer.inGems ? "L_sfbstz" : "L_sfgrttz", {{"num", offer.cost}}),
            [this, offer] { upgradeDefineCallback(offer); });
}

void HeroPrestigeLayer::upgradeDefineCallback(const PrestigeOffer& offer) {
    // Funds are checked after the confirmation, in the offer's own currency: the first offer needs
    // 1000 infect, the second 10 gems.
    if (offer.inGems) {
        if (!GeneralMethod::checkGoldNumber(offer.cost)) return;
    } else if (Hero::getInstance().getResNumberByType(ResourceType::Infect) < offer.cost) {
        alert(tr("L_wftz"));
        return;
    }
    // The reply goes to `receivePrestigeExchanged`; the callback only keeps the waiting view up until then.
    if (request(SocketRequestType::ExchangePrestige, {{"type", offer.type}}, [](const Reply&) {})) {
        askedOffers().push(offer);
    }
}

void HeroPrestigeLayer::closeOffers() {
    // Turns the buttons off in place, so an open layer need not be rebuilt.
    for (ui::Button* button : buttons_) button->setEnabled(false);
}

}  // namespace game
