#pragma once

#include <map>

#include "sandbox/Player.h"
#include "shell/rules/Countdowns.h"

namespace sandbox {

/// The boosts that run for a time: `player.state<Boosts>()`. A granted "Buff_" award adds its amount in hours.
class Boosts {
public:
    explicit Boosts(Player& player) : player_(player) {}

    /// Starts the boost, or prolongs it.
    void add(GainType type, int hours);
    void end(GainType type) { boosts_.erase(type); }
    /// 0 when it does not run.
    int secondsLeft(GainType type) const;
    /// The fractions added to the damage dealt and taken off the damage suffered; 0 while their boosts do not run.
    float damageBonus() const;
    float protection() const;

    /// The personal data's "buffData": rows of [type, seconds left, hours in all].
    Json toJson() const;

private:
    struct Boost {
        double endsAt = 0;
        int hours = 0;
    };

    float rateOf(GainType type, int item) const;

    Player& player_;
    std::map<GainType, Boost> boosts_;
};

void installBoosts(Registry& registry);

}  // namespace sandbox
