#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sandbox/Player.h"
#include "social/rules/Mail.h"

// A player's inbox, out box and reports.
namespace sandbox {

/// A system mail in each of the client's languages: en, zh, zh-TW, de, ru.
struct Wording {
    std::array<std::string_view, 5> title;
    std::array<std::string_view, 5> content;
};

/// Which of a `Wording`'s languages a client speaks, by the country it gave at login.
std::size_t wordingIndex(std::string_view country);

struct Letter {
    std::string sender = kSystemSender;
    std::string title;
    std::string content;
    /// As in the tables: "Gold=50+Goods_4_1=1". Empty for none.
    std::string award{};
    bool read = false;
    /// How long ago it was sent.
    int hoursOld = 0;
    /// For a system mail, its title and content in every language, in place of `title` and `content`.
    const Wording* wording = nullptr;
};

/// Puts a letter into the inbox and tells the client.
void deliver(Player& player, const Letter& letter);
/// Puts a copy of a letter into the out box. Without a receiver it went to the whole alliance.
void keepCopy(Player& player, const std::string& receiver, const Letter& letter);

/// Gives a new player a welcome, and a veteran some of everything.
void seedMailbox(Player& player);

void installMailbox(Registry& registry);

}  // namespace sandbox
