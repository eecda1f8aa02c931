#pragma once

#include <string>
#include <string_view>

/// Lines that the mail screen, the reader and the report viewer word alike.
namespace game {

struct EMailData;

/// A caption that ends in a colon, and its value.
std::string captioned(std::string_view key, std::string_view value);
/// "From: ...", which names the game itself for its own mail.
std::string senderLine(const std::string& sender);
std::string receiverLine(const std::string& receiver);
/// What a report is called in the report box.
std::string reportTitle(const EMailData& report);

}  // namespace game
