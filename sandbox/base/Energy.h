#pragma once

#include "base/rules/Progression.h"
#include "sandbox/Player.h"

namespace sandbox {

/// The commander's energy: `player.state<Energy>()`. A point that has recovered counts once the client has asked for
/// it, so both sides always hold the same figure.
class Energy {
public:
    explicit Energy(Player& player) : player_(player) {}

    int points() const { return points_; }
    /// Falling below the ceiling starts the recovery.
    void set(int points);
    /// False, and nothing is spent, when there are too few.
    [[nodiscard]] bool spend(int points);
    /// Takes in what has recovered, and returns how much that was.
    int collect();
    /// 0 at the ceiling and above.
    int secondsToNextPoint() const;

    int boughtToday = 0;

private:
    Player& player_;
    int points_ = kEnergyCeiling;
    double nextPointAt_ = 0;
};

void installEnergy(Registry& registry);

}  // namespace sandbox
