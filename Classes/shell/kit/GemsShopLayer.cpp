/*
 * Fills the framed screen with a column of a picture, the gem balance and a notice; the balance is
 * read once, during construction, so an open screen keeps the number it started with.
 */
#include "shell/kit/GemsShopLayer.h"

#include "base/Hero.h"
#include "shell/Locallanguage.h"

namespace game {

GemsShopLayer::GemsShopLayer() : FramedScreen({.title = tr("Shop_title"), .size = Stretch{1_own, 1.7_own}}) {
    const std::string balance = tr("Shop_balance", {{"num", Hero::getInstance().getHeroGems()}});
    const TextStyle notice = font(22).colored(color::kSteel).wrapped(0.7f * panel().width(), Align::Center);
    panel().add(
        ui::column(18, 0.5f, ui::picture("gemsShop.png"), ui::label(balance, font(30).colored(color::kPaleYellow)),
                   ui::label(tr("Shop_unavailable"), notice)),
        at(0.5f, 0.45f));
}

}  // namespace game
