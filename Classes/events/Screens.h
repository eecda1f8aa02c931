#pragma once

#include "events/rules/Activity.h"

/// How the rest of the game opens the screens of events and sign-in.
namespace game {

void openEventCentre();
/// An event that has no screen opens nothing.
void openEvent(ActivityId id, int zOrder);
void openSignIn();

/// The three steps of a new player's troop gift.
enum class ReinforceMode { NewGift = 1, Tomorrow, Receive };
void openReinforcements(ReinforceMode mode);

}  // namespace game
