#pragma once

#include <optional>
#include <string>

/// What stands between the player and the way out of the alliance.
namespace game {

/// What to ask before the player leaves. Empty for a leader who still has members, and who has been told so.
std::optional<std::string> questionBeforeLeaving();
/// False, after saying why, while an ally's garrison stands in the player's base or the player's in an ally's.
bool checkNoGarrisons();

}  // namespace game
