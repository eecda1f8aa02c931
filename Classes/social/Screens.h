#pragma once

#include <functional>
#include <string>

/// How the rest of the game opens chat, friends, mail and reports.
namespace game {

/// The chat screen, on the world channel.
void openChat();
/// The private channel with the receiver filled in, on the open chat screen if there is one.
void openPrivateChat(const std::string& receiver);
void openFriends();
/// The contacts list. The pick can come at any time: bind `onPick` with `Owner::guard`.
void pickContact(std::function<void(const std::string& name)> onPick, int zOrder);

}  // namespace game
