/*
 * Keeps a player's energy, which recovers with time up to a ceiling. No timer runs for it: collect
 * works out the points due since the last call, and the client's requests trigger it. Purchases
 * and spending go through set, which looks after the recovery clock.
 */
#include "sandbox/base/Energy.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "shell/rules/EnergyPrice.h"

namespace sandbox {
namespace {

constexpr int kNoPurchasesLeft = 1;

Json receivePower(Player& player, const Json&) {
    Energy& energy = player.state<Energy>();
    const int recovered = energy.collect();
    return {{"getPower", recovered}, {"nextGetPower", energy.secondsToNextPoint()}};
}

Json buyPower(Player& player, const Json&) {
    Energy& energy = player.state<Energy>();
    if (energy.boughtToday >= vipPrivileges(player).buyPowerTimes) return refuse(kNoPurchasesLeft);
    const int price = energyPrice(energy.boughtToday);
    if (!payGems(player, price)) return refuse(kCannotAfford);
    ++energy.boughtToday;
    // Bought points may go above the ceiling; recovery then rests until enough is spent.
    energy.set(energy.points() + kEnergyPerPurchase);
    return {{"spendGold", price}};
}

void describeEnergy(Player& player, Json& document) {
    Energy& energy = player.state<Energy>();
    energy.collect();
    document.merge({{"power", energy.points()},
                    {"nextGetPower", energy.secondsToNextPoint()},
                    {"buyPowerToday", std::to_string(energy.boughtToday)}});
}

}  // namespace

void Energy::set(int points) {
    // At the ceiling the clock stands still and its time goes stale. Restarting it here keeps
    // collect from paying out for the time spent full. Below the ceiling, progress towards the
    // next point is kept.
    if (points_ >= kEnergyCeiling) nextPointAt_ = player_.now() + kEnergyRecoverySeconds;
    points_ = points;
}

bool Energy::spend(int points) {
    // A negative amount would add points, so it is refused like one that is too high.
    if (points < 0 || points > points_) return false;
    set(points_ - points);
    return true;
}

int Energy::collect() {
    const int before = points_;
    // Moving on by whole intervals keeps the remainder: if the next point was due 2.5 intervals
    // ago, three are added and another follows in half an interval.
    for (; points_ < kEnergyCeiling && nextPointAt_ <= player_.now(); ++points_) nextPointAt_ += kEnergyRecoverySeconds;
    return points_ - before;
}

int Energy::secondsToNextPoint() const {
    if (points_ >= kEnergyCeiling) return 0;
    // Rounded up and at least 1, because 0 is the answer for a full store.
    return std::max(static_cast<int>(std::ceil(nextPointAt_ - player_.now())), 1);
}

void installEnergy(Registry& registry) {
    registry.onRole(describeEnergy);
    registry.on(SocketRequestType::ReceivePower, receivePower);
    registry.on(GameOperateType::BuyPower, buyPower);
    registry.onNewDay([](Player& player) { player.state<Energy>().boughtToday = 0; });
    registry.cheat("energy",
                   [](Player& player, const Json& points) { player.state<Energy>().set(std::max(points.asInt(), 0)); });
}

}  // namespace sandbox
