#pragma once

#include <functional>
#include <span>

#include "battle/BattleProcesser.h"

namespace game {

/// Shows the actions of a fight: the strike and its effect, then on each target in turn the hit, the damage and, for a
/// stack that is wiped out, its end. All it adds to the field removes itself.
class BattleAnimate {
public:
    /// `field` is the parent of the units, and `scale` theirs.
    BattleAnimate(Node& field, float scale) : field_(field), scale_(scale) {}

    /// `done` runs after a time that depends only on the number of hits, so long effects overlap the next action.
    /// The opening strike has no attacker.
    void playAnimate(Zombie* attacker, std::span<const ZombieHit> hits, std::function<void()> done);

private:
    void addAttackEffect(const Zombie& attacker);
    void beAttackedEffect(const Zombie* attacker, const ZombieHit& hit, int index);
    void addDeathEffect(Zombie& target, float delay);
    void addDamageLabel(const ZombieHit& hit);
    Node& addEffect(Vec2 position, float scale, bool mirrored);

    Node& field_;
    float scale_;
};

}  // namespace game
