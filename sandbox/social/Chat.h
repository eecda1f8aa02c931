#pragma once

#include "sandbox/Player.h"

// The three chat channels, on which the neighbours answer the player, and the friends list.
namespace sandbox {

/// The player is sharing a report. Whoever keeps it fills in its document.
struct ReportWanted {
    bool ofArena;
    int id;
    Json& content;
};

void installChat(Registry& registry);
void installFriends(Registry& registry);

}  // namespace sandbox
