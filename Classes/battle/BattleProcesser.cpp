/*
 * Plays a recorded battle on the screen, one action at a time. initBattleDataFromServer() loads
 * the replay and places a figure for each army slot, and startAttack() then takes the next action
 * and shows it. The screen calls startAttack() again through the callback it is given, which forms
 * the loop until no action is left and end() runs.
 */
#include "battle/BattleProcesser.h"

#include <utility>
#include <vector>

#include "battle/Zombie.h"

namespace game {

bool BattleProcesser::initBattleDataFromServer(const Json& document, Node& field, BattleMode mode) {
    const auto data = BattleProcessData::read(document);
    // An unreadable document is replaced by empty data, so the figures below can still be made;
    // playable_ stays false and startAttack() goes straight to end().
    replay_.emplace(data.value_or(BattleProcessData()), mode);
    playable_ = data && replay_->dryRun() != BattleReplay::Status::Broken;

    for (const auto side : {AttackForceEnum::Own, AttackForceEnum::Enemy}) {
        for (int slot = 0; slot < kArmySlots; ++slot) {
            const BattleUnit& unit = replay_->battle().side(side).units[slot];
            Zombie& figure = field.add(Zombie::create(unit.type, unit.level, side));
            figure.setCount(unit.count);
            figure.setRemainNumber(unit.count);
            zombies_[static_cast<int>(side)][slot] = &figure;
        }
    }
    return playable_;
}

// The winner is read from the document and not worked out from the replayed actions. Before a
// replay is loaded it is Own.
AttackForceEnum BattleProcesser::getWinForce() const {
    return replay_ ? replay_->document().winForce : AttackForceEnum::Own;
}

void BattleProcesser::hideNumbers() {
    for (const auto& side : zombies_) {
        for (Zombie* stack : side) {
            if (stack) stack->setNumberVisiable(false);
        }
    }
}

void BattleProcesser::startAttack() {
    // After a jump or the end, a late animation callback must not play on or end the battle twice.
    if (haveJumpPlay_ || ended_) return;
    if (const auto action = playable_ ? replay_->next() : std::nullopt) {
        show(*action);
    } else {
        end();
    }
}

void BattleProcesser::show(const BattleAction& action) {
    // The label moves on with a round's first action, so it ends on the last round that was played.
    if (std::exchange(shownRound_, action.round) != action.round) {
        screen_.refreshRoundDisplay(action.round, kMaxBattleRounds);
    }

    const AttackForceEnum defenders = opposite(action.side);
    std::vector<ZombieHit> hits;
    for (const BattleHit& hit : action.hits) {
        Zombie& target = zombie(defenders, hit.target);
        // The count comes from the replay's own battle state, not from subtracting the damage
        // shown.
        target.setCount(replay_->battle().side(defenders).units[hit.target].count);
        hits.push_back({target, hit.outcome, hit.damage});
    }
    Zombie* attacker = action.attacker ? &zombie(action.side, *action.attacker) : nullptr;
    // An action may have no attacker, in which case the screen gets a null pointer.
    screen_.playAnimate(attacker, hits, owner_.guard([this] { startAttack(); }));
}

void BattleProcesser::end() {
    ended_ = true;
    if (replay_ && replay_->status() == BattleReplay::Status::StoppedForGuide) {
        screen_.stopForGuide();
    } else {
        screen_.showGameOverLayer();
    }
}

}  // namespace game
