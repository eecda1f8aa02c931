/*
 * Works out a fight action by action, without showing anything. The caller alternates nextTurn(),
 * which picks an attacker and its targets but strikes nobody, with attackProcess(), which lands
 * the blows and moves the order on. Both rely on acting_, the next slot of each side and the round
 * counter.
 */
#include "battle/rules/Battle.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kOpeningStrikeShare = 0.1;
constexpr double kRepeatShare = 0.5;

}  // namespace

Battle::Battle(const BattleSetup& setup, BattleMode mode) : field_(setup), mode_(mode), acting_(setup.startForce) {}

std::vector<BattleHit> Battle::checkUseGoodsA() {
    std::vector<BattleHit> hits;
    // The flag is cleared as it is read, so a second call strikes nobody.
    if (!std::exchange(field_.useGoodsA, false)) return hits;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        BattleUnit& unit = field_.enemy.units[slot];
        // A share of the total, so a stack with 500 in all loses 50.
        const double damage = unit.totalHp * kOpeningStrikeShare;
        if (damage <= kNegligible) continue;
        unit.takeDamage(damage);
        hits.push_back({slot, HitOutcome::Normal, damage});
    }
    return hits;
}

std::optional<BattleTurn> Battle::nextTurn() {
    for (; !checkGameOver(); changeAttackForce()) {
        const auto& units = side(acting_).units;
        int& slot = nextSlot(acting_);
        while (slot < kArmySlots && units[slot].isHaveDead()) ++slot;
        // This side has nobody left to act this round; `continue` still runs changeAttackForce(),
        // which passes to the other side or opens a new round.
        if (slot == kArmySlots) continue;

        auto targets = findBeAttackZombie(units[slot].attackKind, slot, side(opposite(acting_)));
        return BattleTurn{round_, actionsInRound_, acting_, slot, std::move(targets), repeating_};
    }
    return std::nullopt;
}

std::vector<BattleHit> Battle::attackProcess(const BattleTurn& turn, std::span<const HitOutcome> outcomes,
                                             bool actsAgain) {
    // Every blow is weighed before any lands: a stack that falls to this action still lends its buff against it.
    std::vector<BattleHit> hits;
    hits.reserve(turn.targets.size());
    for (const int target : turn.targets) {
        // hits.size() is the index of the current target; targets beyond the given outcomes take a
        // normal hit.
        const HitOutcome outcome = hits.size() < outcomes.size() ? outcomes[hits.size()] : HitOutcome::Normal;
        hits.push_back({target, outcome, attackOneTimes(turn, target, outcome)});
    }
    for (const BattleHit& hit : hits) field_.side(opposite(turn.side)).units[hit.target].takeDamage(hit.damage);

    ++actionsInRound_;
    repeating_ = actsAgain;
    // When the attacker acts again, side and slot stay put, so nextTurn() returns the same unit,
    // marked as a repeat.
    if (!actsAgain) {
        nextSlot(turn.side) = turn.attacker + 1;
        changeAttackForce();
    }
    return hits;
}

// The order decides ties: if both sides are wiped out the enemy wins, as it does when the rounds
// run out.
std::optional<AttackForceEnum> Battle::checkGameOver() const {
    if (field_.mine.isWipedOut()) return AttackForceEnum::Enemy;
    if (field_.enemy.isWipedOut()) return AttackForceEnum::Own;
    if (round_ > kMaxBattleRounds) return AttackForceEnum::Enemy;
    return std::nullopt;
}

double Battle::attackOneTimes(const BattleTurn& turn, int target, HitOutcome outcome) const {
    if (outcome == HitOutcome::Miss) return 0;
    const BattleSide& attackers = side(turn.side);
    const BattleSide& defenders = side(opposite(turn.side));
    double damage =
        calculateDamage(attackers.units[turn.attacker], attackers, defenders.units[target], defenders, mode_);
    // The factors combine: 100 becomes 200 when critical, and 100 again if that blow is a repeat.
    if (outcome == HitOutcome::Critical) damage += damage;
    if (turn.isRepeat) damage *= kRepeatShare;
    return std::max(damage, 0.0);
}

void Battle::changeAttackForce() {
    acting_ = opposite(acting_);
    // A round ends only once both sides have passed their last slot; the starting side then opens
    // the next one.
    if (nextSlots_ != std::array{kArmySlots, kArmySlots}) return;
    nextSlots_ = {};
    ++round_;
    actionsInRound_ = 0;
    acting_ = field_.startForce;
}

}  // namespace game
