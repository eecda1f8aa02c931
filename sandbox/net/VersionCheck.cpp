/*
 * Answers the client's version form with either the address of a newer app or the game servers and
 * the download address. What a reply holds depends on a `Release` kept as world state: the cheats
 * write it and `checkVersion` reads it, so a change counts from the next check on. The servers
 * come from a fixed table that `isListedServer` searches too, so an id passes there exactly when
 * the reply would list it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "sandbox/World.h"
#include "sandbox/net/Site.h"

namespace sandbox {
namespace {

struct Server {
    std::string_view id;
    std::string_view name;
    std::string_view region;
};

// Both are served from the same ports; an account has a role of its own on each.
constexpr std::array<Server, 2> kServers{{{"1", "S1 Ashfall", "US"}, {"2", "S2 Jade Harbour", "TW"}}};
constexpr std::string_view kLoopback = "127.0.0.1";

struct Release {
    /// Empty while the client is up to date.
    std::string newerAppAddress;
    /// Spaces that make the reply longer.
    std::size_t padding = 0;
};

Json checkVersion(World& world, const Json& form) {
    // A newer address ends the check here: that reply has no servers, no download and no padding.
    if (const std::string& address = world.state<Release>().newerAppAddress; !address.empty()) {
        return {{"result", address}};
    }
    const std::string webPort = std::to_string(world.ports.web);
    const auto describe = [&](const Server& server) -> Json {
        return {{"server_id", server.id},
                {"server_name", server.name},
                {"server_ip", kLoopback},
                {"server_port", webPort},
                {"socket_port", std::to_string(world.ports.game)},
                {"server_path", fmt::format("morrowserver/s{}", server.id)},
                {"acctive_num", "1"},
                {"status", "1"},
                {"locale", server.region}};
    };
    // A development build appends the port by itself.
    const std::string url = fmt::format("http://{}{}", kLoopback, form["bunlid"].asInt() == 1 ? "" : ":" + webPort);
    // With web port 8080 the url ends in ":8080", but stops at the host when "bunlid" is 1. The
    // port is sent on its own in both cases.
    Json reply{
        {"result", ""}, {"download", {{"url", url}, {"port", webPort}}}, {"server", Json::arrayOf(kServers, describe)}};
    if (const std::size_t padding = world.state<Release>().padding) reply.set("padding", std::string(padding, ' '));
    return reply;
}

}  // namespace

// Ids are compared as text, so "01" is not "1".
bool isListedServer(std::string_view serverId) {
    return std::any_of(kServers.begin(), kServers.end(), [&](const Server& server) { return server.id == serverId; });
}

void installVersionCheck(Registry& registry) {
    registry.onForm("verfy_version.php", "version", checkVersion);
    registry.worldCheat("newerVersion", [](World& world, const Json& argument) {
        world.state<Release>().newerAppAddress = argument["url"].asString("http://127.0.0.1/ironbloom");
    });
    registry.worldCheat("paddedVersion", [](World& world, const Json& argument) {
        // A negative size becomes 0, since the cast would turn -1 into an enormous unsigned
        // number.
        world.state<Release>().padding =
            static_cast<std::size_t>(std::max<std::int64_t>(argument["bytes"].asInt64(), 0));
    });
}

}  // namespace sandbox
