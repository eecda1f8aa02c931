#pragma once

#include <string>

/// Lines that the mail screen, the reader and the report viewer word alike.
namespace game {

struct EMailData;

/// "From: ...", which names the game itself for its own mail.
std::string senderLine(const std::string& sender);
std::string receiverLine(const std::string& receiver);
/// What a report is called in the report box.
std::string reportTitle(const EMailData& report);
/// The subject of an answer to a mail of this subject: marked once as a reply, however often it goes back and forth.
/// No subject gives none.
std::string replySubject(const std::string& subject);

}  // namespace game
