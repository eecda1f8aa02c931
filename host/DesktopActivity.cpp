/*
 * Answers the activity's calls with what a desktop offers: `uname` for the model, SDL for links,
 * files for the device's id. The constructor splits the locale once into the language and country
 * that are reported later. The id is read from its file for each description, and made anew when
 * the file is missing or damaged. Notifications gather in a list until they are removed.
 */
#include "host/DesktopActivity.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "host/ExitDialog.h"
#include "host/Secrets.h"
#include "host/Utf16.h"

namespace host {
namespace {

constexpr std::string_view kAppId = "com.tessaly.ironbloom";
constexpr int kDeviceIdBytes = 8;

constexpr std::pair<std::string_view, std::string_view> kUsualCountries[] = {
    {"en", "US"}, {"zh", "CN"}, {"de", "DE"}, {"ru", "RU"}};

// Both ends belong to a range. The ranges are coarse: 0x2600 to 0x27BF also takes in plain symbols
// such as the check mark, 0x2713.
constexpr std::pair<char32_t, char32_t> kEmojiRanges[] = {
    {0x20E3, 0x20E3},    // key cap
    {0x231A, 0x231B},    // watch, hourglass
    {0x23E9, 0x23FA},    // media controls
    {0x2600, 0x27BF},    // symbols and dingbats
    {0x2B05, 0x2B55},    // arrows, squares, star
    {0xFE0F, 0xFE0F},    // "show as an emoji"
    {0x1F000, 0x1FAFF},  // pictographs and flags
};

// A language that is not in the table gets an empty country.
std::string usualCountry(std::string_view language) {
    for (const auto& [known, country] : kUsualCountries) {
        if (known == language) return std::string(country);
    }
    return {};
}

// `fresh` counts only when the file holds no valid id; a stored one wins over it.
std::string installationId(std::string_view fresh) {
    // Owner-only, since a visitor's account has no other password.
    const std::string path = engine::files::writablePath() + "device-id";
    const auto bytes = engine::files::read(path);
    const auto stored = fromHex(bytes.value_or(""));
    // Eight bytes are 16 hexadecimal digits; any other content counts as damaged.
    if (stored && stored->size() == kDeviceIdBytes) return toHex(*stored);
    // A missing file is just a first start, so it is not logged.
    if (bytes) engine::log("Replacing the damaged device id in \"{}\": a visitor starts afresh", path);
    std::string id = fresh.empty() ? toHex(secureRandomBytes(kDeviceIdBytes)) : std::string(fresh);
    engine::files::write(path, id, engine::files::Access::OwnerOnly);
    return id;
}

}  // namespace

DesktopActivity::DesktopActivity(Options options) : options_(std::move(options)) {
    // Drops the encoding and any modifier: "de_DE.UTF-8" becomes "de_DE", which splits into "de"
    // and "DE". A bare "en" has no separator and takes "US" from the table.
    const std::string locale = options_.locale.substr(0, options_.locale.find_first_of(".@"));
    const auto separator = locale.find_first_of("-_");
    language_ = locale.substr(0, separator);
    country_ = separator == std::string::npos ? usualCountry(language_) : locale.substr(separator + 1);
}

std::string DesktopActivity::systemLocale() {
    // In the order of precedence that POSIX gives them, so the first that is not empty decides. A
    // "C" or "POSIX" locale names no language and ends the search with "en", even if a later
    // variable is set.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) break;
        if (!locale.empty()) return std::string(locale);
    }
    return "en";
}

std::string DesktopActivity::deviceDescription() {
    // Zeroed, so that the fields read as empty texts should `uname` fail.
    utsname system = {};
    uname(&system);
    const std::string id = installationId(options_.deviceId);
    return fmt::format("appId={},model={} {},systemVersion={},deviceId={},appVersion={},Country={}", kAppId,
                       system.sysname, system.machine, system.release, id, options_.appVersion, country_);
}

void DesktopActivity::showExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel) {
    ExitDialog::open(question, confirm, cancel);
}

void DesktopActivity::setMultiTouch(bool enabled) {
    engine::Director::get().setMultiTouch(enabled);
}

bool DesktopActivity::containsEmoji(std::string_view text) {
    // Whole code points are compared, since the last range lies beyond 16 bits.
    return std::ranges::any_of(engine::utf8::decode(text), [](char32_t character) {
        return std::ranges::any_of(kEmojiRanges, [character](const auto& range) {
            return character >= range.first && character <= range.second;
        });
    });
}

int DesktopActivity::stringLength(std::string_view text) {
    // A character above 0xFFFF, such as 0x1F600, counts as 2.
    return static_cast<int>(toUtf16(text).size());
}

bool DesktopActivity::createFolder(std::string_view path) {
    return engine::files::createFolder(std::string(path));
}

void DesktopActivity::openUrl(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        openInBrowser(std::string(url));
    } else {
        engine::log("Not a web link, so not opened: {}", url);
    }
}

// A subclass may replace this step but not the check before it, as `openUrl` is final.
void DesktopActivity::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopActivity::notifyAfter(int seconds, std::string_view text) {
    notifications_.push_back({.text = std::string(text), .seconds = seconds});
}

void DesktopActivity::notifyDaily(std::string_view timeOfDay, std::string_view text) {
    // A `timeOfDay` that is not empty marks the daily kind; `seconds` stays 0.
    notifications_.push_back({.text = std::string(text), .timeOfDay = std::string(timeOfDay)});
}

}  // namespace host
