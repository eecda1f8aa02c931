#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Geometry.h"
#include "sandbox/Options.h"

namespace launcher {

/// The command line. A text is empty when its option was not given.
struct Options {
    static constexpr std::string_view kDefaultSize = "1136x640";

    std::string player;
    std::string size;
    std::string language;
    std::string server;
    std::string assets;
    std::string dataFolder;
    std::string script;
    /// For the driver's monkey and hostile server.
    std::string seed;
    bool verbose = false;
    /// This process carries on a journey after its `restart`.
    bool resumes = false;

    /// What is wrong with the player, size, language or server; empty when nothing is.
    std::string complaint() const;

    engine::Size frameSize() const;
    sandbox::Options sandboxOptions() const;
};

struct ServerAddress {
    std::string host;
    int port = 0;
};

/// From "HOST" or "HOST:PORT".
std::optional<ServerAddress> parseServer(std::string_view text);

constexpr int kUsageStatus = 2;

/// The options; or, after printing the help or the mistake and the usage, the status to exit with.
std::variant<Options, int> parseGameOptions(int argc, const char* const* argv);
std::variant<Options, int> parseSandboxOptions(int argc, const char* const* argv);

/// The folder that holds the running program, ending in "/".
std::string programFolder();

}  // namespace launcher
