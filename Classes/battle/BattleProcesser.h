#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "battle/rules/BattleReplay.h"
#include "shell/Prelude.h"

namespace engine {
class Node;
}

namespace game {

class Zombie;

/// One blow as the playback shows it. The target's count is already lowered.
struct ZombieHit {
    Zombie& target;
    HitOutcome outcome;
    double damage;
};

/// Plays one battle document on a screen, which owns it: it puts the stacks on the field, and hands over one action
/// after another, each when the last has been shown.
///
/// A document is checked before anything moves. A malformed one shows no action: the fight is over as it starts.
class BattleProcesser {
public:
    /// What the screen does for the fight. All four are required.
    struct Screen {
        std::function<void(int round, int total)> refreshRoundDisplay;
        /// Shows one action and calls `done` afterwards. The opening strike has no attacker; `hits` is never empty.
        std::function<void(Zombie* attacker, std::span<const ZombieHit> hits, std::function<void()> done)> playAnimate;
        /// At most one of these two is called, once, and neither after a skip.
        std::function<void()> showGameOverLayer;
        std::function<void()> stopForGuide;
    };

    explicit BattleProcesser(Screen screen) : screen_(std::move(screen)) {}

    /// Adds the twelve stacks to `field`, which must outlive the fight, for the screen to place. False when the
    /// document is malformed; if not even its armies can be read, all twelve slots are empty.
    bool initBattleDataFromServer(const Json& document, Node& field, BattleMode mode = BattleMode::Normal);
    /// Valid after `initBattleDataFromServer`.
    Zombie& zombie(AttackForceEnum side, int slot) const { return *zombies_[static_cast<int>(side)][slot]; }
    /// The winner that the document names.
    AttackForceEnum getWinForce() const;
    /// Hides every stack's count, so that none reads as part of what is shown over the field.
    void hideNumbers();

    /// Starts the fight, which then drives itself.
    void startAttack();
    /// Once set, no further action starts.
    void setHaveJumpPlay(bool skip) { haveJumpPlay_ = skip; }
    bool getHaveJumpPlay() const { return haveJumpPlay_; }

private:
    void show(const BattleAction& action);
    void end();

    Screen screen_;
    Owner owner_;
    std::optional<BattleReplay> replay_;
    std::array<std::array<Zombie*, kArmySlots>, 2> zombies_{};
    int shownRound_ = 1;
    bool playable_ = false;
    bool ended_ = false;
    bool haveJumpPlay_ = false;
};

}  // namespace game
