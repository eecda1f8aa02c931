/*
 * Sells one build seat per request, at a price that depends on the seats already bought and the
 * VIP privilege.
 */
#include "sandbox/base/BuildSeats.h"

#include "base/rules/BuildSeats.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"

namespace sandbox {
namespace {

constexpr int kNoSeatForSale = 1;

Json buyBuildSeat(Player& player, const Json&) {
    int& bought = player.state<Base>().boughtSeats;
    const std::optional<int> price = nextBuildSeatPrice(bought, vipPrivileges(player).buildSeat);
    if (!price) return refuse(kNoSeatForSale);
    if (!payGems(player, *price)) return refuse(kCannotAfford);
    // Raised only once paid for, as it sets the next price and widens the queue in upgrade.
    ++bought;
    return {};
}

}  // namespace

void installBuildSeats(Registry& registry) {
    registry.on(GameOperateType::BuyBuildSeat, buyBuildSeat);
}

}  // namespace sandbox
