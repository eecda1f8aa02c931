/*
 * Builds the settings from a JSON file and the environment, and holds the one copy that the
 * program shares. Loading only returns a value; it takes effect when the caller assigns it to
 * settings(), and whoever changes fields afterwards, as the launcher does for a named server,
 * overrides both sources.
 */
#include "host/Settings.h"

#include <cctype>
#include <cstdlib>

#include "engine/storage/Files.h"

namespace host {
namespace {

/// "webHost" gives "IRONBLOOM_WEB_HOST".
std::string variableName(std::string_view member) {
    std::string name = "IRONBLOOM_";
    // Unsigned because isupper and toupper are undefined for negative values.
    for (const unsigned char letter : member) {
        if (std::isupper(letter)) name += '_';
        name += static_cast<char>(std::toupper(letter));
    }
    return name;
}

}  // namespace

Settings Settings::load(const std::string& path) {
    const engine::Json file = engine::files::readJson(path);
    const auto value = [&file](std::string_view member) {
        const char* variable = std::getenv(variableName(member).c_str());
        // A variable that is set but empty still hides the file's member.
        return variable ? engine::Json(variable) : file[member];
    };
    // A port of 70000 is out of range and becomes 4471.
    return {
        .webHost = value("webHost").asString(),
        .webPort = value("webPort").asIntIn(1, 65535).value_or(kDefaultWebPort),
        .development = value("development").asBool(),
        .developmentHost = value("developmentHost").asString(),
        .crashReporterKey = value("crashReporterKey").asString(),
        .translationAddress = value("translationAddress").asString(),
        .translationId = value("translationId").asString(),
        .translationKey = value("translationKey").asString(),
    };
}

Settings& settings() {
    static Settings inForce;
    return inForce;
}

}  // namespace host
