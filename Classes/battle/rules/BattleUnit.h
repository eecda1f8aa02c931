#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/rules/BattlePower.h"
#include "world/rules/Army.h"

/// The stacks of a fight: whom they hit, and how hard.
namespace game {

enum class AttackForceEnum { Own, Enemy };

constexpr AttackForceEnum opposite(AttackForceEnum side) {
    return side == AttackForceEnum::Own ? AttackForceEnum::Enemy : AttackForceEnum::Own;
}

/// Slot i stands in row i % 3 of its army, and row r faces the other army's row r.
inline constexpr int kBattleRows = 3;
/// Hit points and damage up to this much count as none.
inline constexpr double kNegligible = 0.0001;

/// One stack in a fight. All but the count and the total are the values of one monster.
struct BattleUnit {
    int type = 0;
    int level = 0;
    int count = 0;
    double attack = 0;
    double hp = 0;
    double armourBreak = 0;
    double defence = 0;
    BuffType buffType = BuffType::None;
    float buffValue = 0;
    AttackKind attackKind = AttackKind::None;
    /// What is left of the whole stack; may fall below 0.
    double totalHp = hp * count;

    bool isHaveDead() const { return totalHp <= kNegligible; }
    /// Lowers the total, and the count with it. A hurt monster still counts.
    void takeDamage(double damage);

    bool operator==(const BattleUnit&) const = default;
};

struct BattleSide {
    std::array<BattleUnit, kArmySlots> units;
    /// The fraction that is added to all damage this side deals.
    float damageFactor = 0;

    bool isWipedOut() const;
    bool operator==(const BattleSide&) const = default;
};

/// The prologue's fight knows no factors, race advantages or buffs.
enum class BattleMode { Normal, Tutorial };

/// The slots that the attacker in `attackerSlot` hits, in the order in which a record lists their outcomes.
std::vector<int> findBeAttackZombie(AttackKind kind, int attackerSlot, const BattleSide& defenders);

/// The best buff of that type among the living; never negative.
float getFixedBuffMaxValue(const BattleSide& side, BuffType type);

/// The damage of a normal hit. Negative when the defenders' buffs outweigh everything.
double calculateDamage(const BattleUnit& attacker, const BattleSide& attackers, const BattleUnit& target,
                       const BattleSide& defenders, BattleMode mode = BattleMode::Normal);

}  // namespace game
