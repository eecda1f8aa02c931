#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/BuildSeats.h"
#include "net/SocketChat.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"

namespace game {
namespace {

void buyBuildDefineItemCallback(int buildSeatPrice, const std::function<void()>& onBought) {
    if (!GeneralMethod::checkGoldNumber(buildSeatPrice)) return;
    const auto buyBuildReuqestCompleted = [buildSeatPrice, onBought](const Reply& reply) {
        if (!accepted(reply)) return;
        Hero& hero = Hero::getInstance();
        hero.setHadBuyBuild(hero.getHadBuyBuild() + 1);
        hero.updateGems(buildSeatPrice, false);
        toast(tr("L_gmcg"));
        if (onBought) onBought();
    };
    SocketChat::getInstance().sendInfoToServer(GameOperateType::BuyBuildSeat, {}, buyBuildReuqestCompleted);
}

}  // namespace

void offerBuildSeat(int zOrder, std::function<void()> onBought) {
    const Hero& hero = Hero::getInstance();
    const int forSale = GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).buildSeat;
    const std::optional<int> price = nextBuildSeatPrice(hero.getHadBuyBuild(), forSale);
    if (hero.getVipLevel() == 0) {
        alert(tr("L_jzwgm"), zOrder);
    } else if (!price) {
        alert(tr("L_jzwym"), zOrder);
    } else {
        const auto buy = [price, onBought = std::move(onBought)] { buyBuildDefineItemCallback(*price, onBought); };
        confirm(tr("L_gmjzw", {{"gold", *price}}), buy, zOrder);
    }
}

}  // namespace game
