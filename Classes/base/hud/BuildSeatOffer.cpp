/*
 * Sells a build seat in steps: work out the price, ask, check the gems, send the request, and book
 * the purchase once the reply is accepted. The price is bound into each callback, so the amount
 * deducted is the one the player agreed to.
 */
#include "base/hud/BuildSeatOffer.h"

#include "base/Hero.h"
#include "base/rules/BuildSeats.h"
#include "net/SocketChat.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"

namespace game {
namespace {

void buyBuildReuqestCompleted(int buildSeatPrice, const Reply& reply) {
    if (!accepted(reply)) return;
    // Local counts change only after an accepted reply. The raised seat count is what the next
    // offer's price is worked out from.
    Hero& hero = Hero::getInstance();
    hero.setHadBuyBuild(hero.getHadBuyBuild() + 1);
    hero.updateGems(buildSeatPrice, false);
    toast(tr("L_gmcg"));
}

void buyBuildDefineItemCallback(int buildSeatPrice) {
    // Checked on the yes, so the offer itself appears whatever the player owns.
    if (!GeneralMethod::checkGoldNumber(buildSeatPrice)) return;
    SocketChat::getInstance().sendInfoToServer(GameOperateType::BuyBuildSeat, {},
                                               std::bind_front(buyBuildReuqestCompleted, buildSeatPrice));
}

}  // namespace

bool offerBuildSeat(int zOrder) {
    const Hero& hero = Hero::getInstance();
    const int forSale = GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).buildSeat;
    const std::optional<int> price = nextBuildSeatPrice(hero.getHadBuyBuild(), forSale);
    if (!price) return false;
    confirm(tr("L_gmjzw", {{"gold", *price}}), std::bind_front(buyBuildDefineItemCallback, *price), zOrder);
    return true;
}

}  // namespace game
