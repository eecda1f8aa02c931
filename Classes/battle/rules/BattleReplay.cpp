/*
 * Steps a Battle through its recorded outcomes: the opening strike first, then turn by turn until
 * the fight ends, the record falls short or the tutorial stops. Actions without hits are still
 * played, but not returned.
 */
#include "battle/rules/BattleReplay.h"

#include <utility>

namespace game {
namespace {

constexpr int kTutorialActions = 3;

}  // namespace

// battle_ must be built from document_, since the parameter has been moved from; this relies on
// document_ being declared first.
BattleReplay::BattleReplay(BattleProcessData document, BattleMode mode)
    : document_(std::move(document)), mode_(mode), battle_(document_.setup, mode) {}

std::optional<BattleAction> BattleReplay::next() {
    if (auto hits = battle_.checkUseGoodsA(); !hits.empty()) return BattleAction{.hits = std::move(hits)};

    while (status_ == Status::Running) {
        const auto turn = battle_.nextTurn();
        const RecordedAction* entry = turn ? document_.entryFor(*turn) : nullptr;
        if (!entry) {
            status_ = turn ? Status::Broken : Status::Over;
        } else if (BattleAction action = play(*turn, *entry); !action.hits.empty()) {
            return action;
        }
    }
    return std::nullopt;
}

BattleReplay::Status BattleReplay::finish() {
    while (next()) continue;
    return status_;
}

BattleAction BattleReplay::play(const BattleTurn& turn, const RecordedAction& entry) {
    const bool actsAgain = entry.state == AtkState::ActsAgain;
    if (mode_ == BattleMode::Tutorial && turn.index + 1 == kTutorialActions && !actsAgain) {
        // Set before the blow is returned, so this action is still shown and the following call
        // yields nothing.
        status_ = Status::StoppedForGuide;
    }
    return {turn.round, turn.side, turn.attacker, battle_.attackProcess(turn, entry.outcomes, actsAgain)};
}

}  // namespace game
