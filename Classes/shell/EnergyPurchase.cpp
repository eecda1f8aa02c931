/*
 * Checks the day's limit, then the price, then asks the player; only a confirmed dialog sends the
 * request. The hero's gems, purchase count and energy change in the reply handler, so a refused
 * purchase leaves them untouched.
 */
#include "shell/EnergyPurchase.h"

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "host/Analytics.h"
#include "net/SocketChat.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/EnergyPrice.h"

namespace game::GeneralMethod {
namespace {

void sendEnergyToServer(const Reply& reply) {
    if (!accepted(reply, Success::Negative, kErrorCodeBare)) return;
    // The amount booked is the one the server reports, not the price shown in the dialog.
    const int price = reply["spendGold"].asInt();
    toast(tr("L_gmcg"));
    host::analytics::onPurchase("购买能量", 1, price);

    Hero& hero = Hero::getInstance();
    hero.updateGems(price, false);
    hero.setBuyPowerToday(hero.getBuyPowerToday() + 1);
    // Saturating, so that a very large stock of energy cannot overflow.
    hero.setPower(saturatingAdd(hero.getPower(), kEnergyPerPurchase));
}

void buyEnergy() {
    SocketChat::getInstance().sendInfoToServer(GameOperateType::BuyPower, {}, sendEnergyToServer);
}

}  // namespace

void createBuyEnergyTips() {
    const Hero& hero = Hero::getInstance();
    const int bought = hero.getBuyPowerToday();
    if (bought >= GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).buyPowerTimes) {
        alert(tr("L_gmnlsx"));
    } else if (const int price = energyPrice(bought); checkGoldNumber(price)) {
        confirm(tr("L_gmnl", {{"gold", price}}), buyEnergy);
    }
}

}  // namespace game::GeneralMethod
