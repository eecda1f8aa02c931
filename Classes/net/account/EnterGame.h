#pragma once

namespace game {

/// Replaces whatever is on screen by the base, and opens the first popup that applies to the player.
void enterGame();

/// Tells the analytics service and the crash reporter who is playing.
void reportNamedPlayer();

}  // namespace game
