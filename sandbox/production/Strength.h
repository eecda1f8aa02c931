#pragma once

#include "battle/rules/BattlePower.h"
#include "sandbox/Player.h"

namespace sandbox {

/// The player's strength is being worked out: a feature that strengthens monsters (research, skills, genes, campaign
/// buffs) listens for this fact and adds its share.
struct BonusesWanted {
    MonsterBonuses& bonuses;
};

/// What the battle rules need to know of a player.
Strength strengthOf(Player& player);

/// The power of the strongest army that the player could send from home.
int battlePower(Player& player);
/// Pushes "updateBattlePower" if the client's figures are out of date. This happens by itself after every request,
/// and when monsters or a research are finished.
void reportBattlePower(Player& player);

void installStrength(Registry& registry);

}  // namespace sandbox
