#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "battle/rules/BattleUnit.h"

namespace game {

inline constexpr int kMaxBattleRounds = 40;

/// How one blow lands. A record may hold any other number for a normal hit.
enum class HitOutcome { Normal = 0, Miss = 1, Critical = 2 };

/// The two armies as they enter a fight.
struct BattleSetup {
    BattleSide mine;
    BattleSide enemy;
    /// The side that acts first in every round.
    AttackForceEnum startForce = AttackForceEnum::Own;
    /// Whether the own side opens with a strike that takes a tenth of every enemy stack.
    bool useGoodsA = false;

    const BattleSide& side(AttackForceEnum force) const { return force == AttackForceEnum::Own ? mine : enemy; }
    BattleSide& side(AttackForceEnum force) { return force == AttackForceEnum::Own ? mine : enemy; }
    bool operator==(const BattleSetup&) const = default;
};

/// Who is about to hit whom.
struct BattleTurn {
    int round = 1;
    /// Counts the actions of the round, from 0.
    int index = 0;
    AttackForceEnum side = AttackForceEnum::Own;
    int attacker = 0;
    /// Slots of the other side.
    std::vector<int> targets;
    /// The attacker has just acted, and now deals half damage.
    bool isRepeat = false;
};

struct BattleHit {
    int target = 0;
    HitOutcome outcome = HitOutcome::Normal;
    /// Never negative.
    double damage = 0;
};

/// The rules of a fight, one action at a time. It holds no chance: whoever drives it says how each blow lands, the
/// server by rolling for it and the client by reading the server's record.
///
///     while (const auto turn = battle.nextTurn()) battle.attackProcess(*turn, outcomesOf(*turn), false);
///
/// In each round the sides take turns, each with its living stacks in slot order; a side that has run out passes.
class Battle {
public:
    explicit Battle(const BattleSetup& setup, BattleMode mode = BattleMode::Normal);

    /// The armies as they stand now.
    const BattleSide& side(AttackForceEnum force) const { return field_.side(force); }

    /// Deals the opening strike, if it is still due. Comes before the first turn.
    std::vector<BattleHit> checkUseGoodsA();
    /// Moves on to the next stack to act, and is empty once the fight is over. Each turn must be played.
    std::optional<BattleTurn> nextTurn();
    /// Plays a turn with one outcome for each target; missing ones are normal hits. With `actsAgain` the next turn is
    /// the same stack's.
    std::vector<BattleHit> attackProcess(const BattleTurn& turn, std::span<const HitOutcome> outcomes, bool actsAgain);

    /// The winner, or empty while the fight goes on. The enemy wins when the rounds run out.
    std::optional<AttackForceEnum> checkGameOver() const;

private:
    int& nextSlot(AttackForceEnum force) { return nextSlots_[static_cast<int>(force)]; }
    double attackOneTimes(const BattleTurn& turn, int target, HitOutcome outcome) const;
    void changeAttackForce();

    BattleSetup field_;
    BattleMode mode_;
    AttackForceEnum acting_;
    std::array<int, 2> nextSlots_{};
    int round_ = 1;
    int actionsInRound_ = 0;
    bool repeating_ = false;
};

}  // namespace game
