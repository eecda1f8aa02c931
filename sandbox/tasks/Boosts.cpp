/*
 * Keeps the timed boosts of a player and tells other features about them. A boost is stored by the
 * moment it ends, so nothing has to count down: the time left is worked out from the player's
 * clock when somebody asks. Awards arrive as `Granted` facts, and the output and march features
 * ask by facts whose `bonuses` are filled in here.
 */
#include "sandbox/tasks/Boosts.h"

#include <algorithm>
#include <cmath>

#include "base/rules/Saturate.h"
#include "sandbox/base/Output.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/world/Marches.h"

namespace sandbox {
namespace {

constexpr double kSecondsPerHour = 3600;

// The battle items that give the two boosts.
constexpr int kBattleGoods = 2;
constexpr int kDamageItem = 1;
constexpr int kArmourItem = 3;

}  // namespace

void Boosts::add(GainType type, int hours) {
    Boost& boost = boosts_[type];
    // A new entry ends at 0, so it starts from now just like one that has run out, and the old
    // hours are forgotten. With 2 of 8 hours left, adding 8 gives 10 hours left and 16 in all.
    if (boost.endsAt <= player_.now()) boost = {player_.now(), 0};
    boost.endsAt += hours * kSecondsPerHour;
    boost.hours = saturatingAdd(boost.hours, hours);
}

int Boosts::secondsLeft(GainType type) const {
    const auto boost = boosts_.find(type);
    // Rounded up, so that a boost with 0.2 seconds left still counts as running, with 1.
    return boost == boosts_.end() ? 0 : std::max(0, truncateTo<int>(std::ceil(boost->second.endsAt - player_.now())));
}

float Boosts::damageBonus() const {
    return rateOf(GainType::Damage, kDamageItem);
}

float Boosts::protection() const {
    return rateOf(GainType::DamageTaken, kArmourItem);
}

// The rate is read from the row of one battle item, whichever award started the boost.
float Boosts::rateOf(GainType type, int item) const {
    if (secondsLeft(type) == 0) return 0;
    return static_cast<float>(configTables(player_).getFixedGoodData(kBattleGoods, item).propertyA);
}

Json Boosts::toJson() const {
    Json rows = Json::array();
    for (const auto& [type, boost] : boosts_) {
        // Boosts that have run out stay in the map until they are added to again or ended, so they
        // are passed over here.
        if (const int seconds = secondsLeft(type)) rows.push(Json::array({type, seconds, boost.hours}));
    }
    return rows;
}

void installBoosts(Registry& registry) {
    registry.onPersonalData([](Player& player, Json& data) { data.set("buffData", player.state<Boosts>().toJson()); });
    registry.onFact<Granted>([](Player& player, const Granted& granted) {
        if (granted.key.kind != AwardKey::Kind::Buff) return;
        player.state<Boosts>().add(GainType{granted.key.first}, granted.amount);
    });
    registry.onFact<OutputBonusesWanted>([](Player& player, const OutputBonusesWanted& wanted) {
        const auto boost = outputBoost(configTables(player), wanted.resource);
        if (boost && player.state<Boosts>().secondsLeft(boost->gain) > 0) wanted.bonuses.boost = boost->rate;
    });
    registry.onFact<MarchBonusesWanted>([](Player& player, const MarchBonusesWanted& wanted) {
        wanted.bonuses.speedBoosted = player.state<Boosts>().secondsLeft(GainType::MarchSpeed) > 0;
    });
}

}  // namespace sandbox
