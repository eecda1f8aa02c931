#pragma once

/// How the rest of the game opens the alliance's screens.
namespace game {

/// The hub, on its first tab.
void openAllianceHub();

/// The one-time reward for belonging to an alliance.
void openUnionAward();

}  // namespace game
