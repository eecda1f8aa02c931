/*
 * Lowers the player's gem balance, then reports one unit at that price.
 */
#include "base/Gems.h"

#include "base/Hero.h"
#include "host/Analytics.h"

namespace game {

void chargeGems(int price, std::string_view item) {
    Hero::getInstance().updateGems(price, false);
    host::analytics::onPurchase(item, 1, price);
}

}  // namespace game
