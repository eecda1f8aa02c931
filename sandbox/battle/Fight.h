#pragma once

#include <cstdint>

#include "battle/rules/BattlePower.h"
#include "battle/rules/BattleProcessData.h"
#include "sandbox/Prelude.h"
#include "world/rules/Army.h"

// Every fight of the sandbox. It is played by the rules that the client replays it with, so the counts on the battle
// screen end at the survivors given here.
namespace sandbox {

/// One side of a fight. Every monster of the army takes part, whatever the slot capacity.
struct Combatant {
    ArmyForm army;
    Strength strength;
    /// The fraction that is added to all damage this side deals.
    float damageFactor = 0;
    /// The fraction that is taken off all damage dealt to this side.
    float protection = 0;
};

struct FightOptions {
    AttackForceEnum startForce = AttackForceEnum::Own;
    /// Opens with a strike that takes a tenth of every enemy stack.
    bool useGoodsA = false;
};

/// What became of an army. Both forms keep each slot's type and level, even at a count of 0.
struct Casualties {
    /// `armyFormJson` of it is the value of "lose", "loseArmy" and "loseMonster".
    ArmyForm lost;
    ArmyForm survivors;

    /// The value of "remain": the six surviving counts.
    Json remainJson() const;
};

struct FightResult {
    /// `toJson()` of it is the value of "battleData" and "process".
    BattleProcessData document;
    /// Whether `mine` won. It loses when the rounds run out.
    bool won = false;
    /// 0 for a defeat; 3 for losing at most a fifth of the monsters, 2 for at most half, otherwise 1.
    int stars = 0;
    Casualties mine;
    Casualties enemy;
};

/// The same armies and seed always give the same fight.
FightResult fight(const Combatant& mine, const Combatant& enemy, std::uint64_t seed, const FightOptions& options = {});

}  // namespace sandbox
