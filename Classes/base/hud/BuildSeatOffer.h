#pragma once

namespace game {

/// Offers the next seat of the build queue for gems, and buys it on a yes. False, and nothing is shown, when the
/// player's VIP level has no seat left to sell.
bool offerBuildSeat(int zOrder);

}  // namespace game
