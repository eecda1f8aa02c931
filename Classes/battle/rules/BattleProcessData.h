#pragma once

#include <optional>
#include <vector>

#include "battle/rules/Battle.h"
#include "engine/core/Json.h"

namespace game {

/// What follows an action. A record may hold any other number for nothing.
enum class AtkState { None = 0, ActsAgain = 1 };

/// One action of a record: how each of its blows lands, and what follows.
struct RecordedAction {
    std::vector<HitOutcome> outcomes;
    AtkState state = AtkState::None;

    bool operator==(const RecordedAction&) const = default;
};

/// The battle document: the armies and the luck of a fight that the server has decided. It names no attacker, target
/// or damage; those follow from the rules of `Battle`.
struct BattleProcessData {
    BattleSetup setup;
    AttackForceEnum winForce = AttackForceEnum::Own;
    /// The actions of each round.
    std::vector<std::vector<RecordedAction>> record;

    /// Empty unless both armies are six rows, each an empty slot or a stack of real monsters with sane values.
    static std::optional<BattleProcessData> read(const engine::Json& document);
    engine::Json toJson() const;

    /// The entry for a turn; null when the record ends before it or holds too few outcomes.
    const RecordedAction* entryFor(const BattleTurn& turn) const;

    bool operator==(const BattleProcessData&) const = default;
};

}  // namespace game
