#pragma once

#include <string_view>

#include "sandbox/Registry.h"

// The web side of the sandbox: the version check, the accounts and the resource download.
namespace sandbox {

/// Whether the version check lists a server of that id.
bool isListedServer(std::string_view serverId);

void installVersionCheck(Registry& registry);
void installAccounts(Registry& registry);
void installDownloads(Registry& registry);

}  // namespace sandbox
