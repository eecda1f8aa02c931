#pragma once

#include <string>

#include "sandbox/Player.h"
#include "social/rules/Mail.h"

// A player's inbox, out box and reports.
namespace sandbox {

struct Letter {
    std::string sender = kSystemSender;
    std::string title;
    std::string content;
    /// As in the tables: "Gold=50+Goods_4_1=1". Empty for none.
    std::string award{};
    bool read = false;
    /// How long ago it was sent.
    int hoursOld = 0;
};

/// Puts a letter into the inbox and tells the client.
void deliver(Player& player, const Letter& letter);
/// Puts a copy of a letter into the out box. Without a receiver it went to the whole alliance.
void keepCopy(Player& player, const std::string& receiver, const Letter& letter);

/// Gives a new player a welcome, and a veteran some of everything.
void seedMailbox(Player& player);

void installMailbox(Registry& registry);

}  // namespace sandbox
