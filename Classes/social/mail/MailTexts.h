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

}  // namespace game
