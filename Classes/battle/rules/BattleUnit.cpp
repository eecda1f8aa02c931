/*
 * Chooses the targets of a stack, works out the damage of a normal hit and applies losses to a
 * stack. Everything reads the current state of both sides: a stack that dies stops being a target,
 * stops covering the slot behind it and takes its buff with it. Targets and damage therefore have
 * to be worked out in the order of play.
 */
#include "battle/rules/BattleUnit.h"

#include <algorithm>
#include <cmath>

#include "base/rules/Saturate.h"
#include "production/rules/MonsterType.h"

namespace game {
namespace {

/// The order in which an attacker looks through the rows, by its own row.
constexpr int kSearchOrder[kBattleRows][kBattleRows]{{0, 1, 2}, {1, 2, 0}, {2, 1, 0}};

constexpr double kAdvantage = 0.25;
constexpr double kDisadvantage = -0.2;

/// What a race adds to the damage factor, as [attacker][target].
constexpr double kRaceAdvantage[kMonsterTypeCount][kMonsterTypeCount]{
    {0, 0, 0, kAdvantage},
    {kAdvantage, 0, kDisadvantage, 0},
    {kDisadvantage, kAdvantage, 0, 0},
    {0, kDisadvantage, kAdvantage, 0},
};

float damageFactor(const BattleUnit& attacker, const BattleSide& attackers, const BattleUnit& target,
                   const BattleSide& defenders) {
    // Rounded to single precision after every step, as the server does.
    float factor = attackers.damageFactor;
    // The types, less one, index the table, so both are checked first. Type 2 against type 1 adds
    // 0.25, but type 1 against type 2 adds 0.
    if (isMonsterType(attacker.type) && isMonsterType(target.type)) {
        factor = static_cast<float>(factor + kRaceAdvantage[attacker.type - 1][target.type - 1]);
    }
    factor += getFixedBuffMaxValue(attackers, BuffType::MoreDamage);
    factor -= getFixedBuffMaxValue(defenders, BuffType::LessDamage);
    if (static_cast<MonsterType>(attacker.type) == MonsterType::Mutant) {
        factor -= getFixedBuffMaxValue(defenders, BuffType::LessMutantDamage);
    }
    return factor;
}

}  // namespace

// With hp 50 and 500 in total, 120 damage leaves 380, and 380 / 50 = 7.6 rounds up to 8 monsters.
// Negative damage is ignored, so it never heals. The check for death comes before the division,
// which an empty slot with hp 0 must not reach.
void BattleUnit::takeDamage(double damage) {
    if (damage <= kNegligible) return;
    totalHp -= damage;
    count = isHaveDead() ? 0 : truncateTo<int>(std::ceil(totalHp / hp));
}

bool BattleSide::isWipedOut() const {
    return std::ranges::all_of(units, &BattleUnit::isHaveDead);
}

std::vector<int> findBeAttackZombie(AttackKind kind, int attackerSlot, const BattleSide& defenders) {
    std::vector<int> targets;
    targets.reserve(kArmySlots);
    const auto aimAt = [&](int slot) {
        const bool alive = !defenders.units[slot].isHaveDead();
        if (alive) targets.push_back(slot);
        return alive;
    };
    // Slot row + 3 stands behind slot row. A living front stack shields it, except from a Row
    // attack, which hits both.
    const auto aimAtRow = [&](int row) {
        const bool shielded = aimAt(row) && kind != AttackKind::Row;
        if (!shielded) aimAt(row + kBattleRows);
    };

    switch (kind) {
        case AttackKind::Single:
        case AttackKind::Row:
            // Stops aiming at the first row that yields a target. An attacker in slot 4 has row 1
            // and tries rows 1, 2 and 0.
            for (const int row : kSearchOrder[attackerSlot % kBattleRows]) {
                if (targets.empty()) aimAtRow(row);
            }
            break;
        case AttackKind::OnePerRow:
            for (int row = 0; row < kBattleRows; ++row) aimAtRow(row);
            break;
        case AttackKind::All:
            for (int slot = 0; slot < kArmySlots; ++slot) aimAt(slot);
            break;
        default: break;
    }
    return targets;
}

float getFixedBuffMaxValue(const BattleSide& side, BuffType type) {
    float best = 0;
    for (const BattleUnit& unit : side.units) {
        if (unit.buffType == type && !unit.isHaveDead()) best = std::max(best, unit.buffValue);
    }
    return best;
}

double calculateDamage(const BattleUnit& attacker, const BattleSide& attackers, const BattleUnit& target,
                       const BattleSide& defenders, BattleMode mode) {
    // Ten attackers with attack 20 and armourBreak 5 against four targets with defence 5 pierce by
    // 50 - 20 = 30, so the base is 230; a factor of 0.25 makes it 287.5. Defence can cancel the
    // piercing part but never lowers the attack itself.
    const double pierce = attacker.count * attacker.armourBreak - target.count * target.defence;
    const double base = attacker.count * attacker.attack + (pierce > kNegligible ? pierce : 0);
    if (mode == BattleMode::Tutorial) return base;
    return base * (damageFactor(attacker, attackers, target, defenders) + 1.0f);
}

}  // namespace game
