#pragma once

#include <optional>
#include <vector>

#include "battle/rules/Battle.h"
#include "battle/rules/BattleProcessData.h"

namespace game {

/// Something to show: one stack's attack, or the opening strike.
struct BattleAction {
    int round = 1;
    AttackForceEnum side = AttackForceEnum::Own;
    /// The attacker's slot; empty for the opening strike.
    std::optional<int> attacker;
    /// On the other side. Never empty.
    std::vector<BattleHit> hits;
};

/// Plays a battle document by the rules, one action at a time. Every replay ends: each action uses up an entry.
class BattleReplay {
public:
    enum class Status {
        Running,
        Over,
        /// The prologue's fight hands over to the guide after the third action of a round.
        StoppedForGuide,
        /// The record lacks an action or an outcome that the fight reaches.
        Broken,
    };

    explicit BattleReplay(BattleProcessData document, BattleMode mode = BattleMode::Normal);

    /// Plays the next action, passing over those that find no target. Empty when the replay has ended; `status` says
    /// how.
    std::optional<BattleAction> next();
    /// Plays all that is left, and says how it ended.
    Status finish();
    /// How it would end, leaving this replay as it is.
    Status dryRun() const { return BattleReplay(*this).finish(); }

    Status status() const { return status_; }
    const Battle& battle() const { return battle_; }
    const BattleProcessData& document() const { return document_; }

private:
    BattleAction play(const BattleTurn& turn, const RecordedAction& entry);

    BattleProcessData document_;
    BattleMode mode_;
    Battle battle_;
    Status status_ = Status::Running;
};

}  // namespace game
