#pragma once

#include <functional>
#include <string>

#include "social/rules/Reports.h"

namespace engine {
class Json;
}

/// How the rest of the game opens chat, friends, mail and reports.
namespace game {

struct EMailData;

/// The chat screen, on the world channel.
void openChat();
/// The private channel with the receiver filled in, on the open chat screen if there is one.
void openPrivateChat(const std::string& receiver);
void openFriends();
/// What a contact is picked for.
enum class ContactPick { PrivateLine, Mail };
/// The contacts list. The pick can come at any time: bind `onPick` with `Owner::guard`.
void pickContact(ContactPick purpose, std::function<void(const std::string& name)> onPick, int zOrder);

void openMail(int zOrder);
void openMailComposer(std::string receiver);
/// A mail to every member of the player's alliance.
void openAllianceMailComposer();

/// `record.content` is the report's document.
void openReport(const EMailData& record, ReportViewKind kind);
/// Plays the fight of a battle or arena report's document, if it holds one.
void replayReport(const engine::Json& report);

}  // namespace game
