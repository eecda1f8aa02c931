#pragma once

#include <string>

namespace host {

/// The addresses and keys of one deployment. None has a value in the source.
struct Settings {
    static constexpr int kDefaultWebPort = 4471;
    static constexpr const char* kFileName = "deployment.json";

    std::string webHost;
    int webPort = kDefaultWebPort;
    /// The development switch, and the web host that is used while it is on.
    bool development = false;
    std::string developmentHost;

    std::string crashReporterKey;

    /// The translation service's base address, scheme included and with no "/" at its end.
    std::string translationAddress;
    std::string translationId;
    std::string translationKey;

    /// Reads a JSON file whose members are named like the fields, then lets the environment override each
    /// (IRONBLOOM_WEB_HOST and so on). A missing or damaged file, or a port out of range, leaves the defaults.
    static Settings load(const std::string& path);
};

/// The settings in force: the defaults, until the program that loads the library assigns others.
Settings& settings();

}  // namespace host
