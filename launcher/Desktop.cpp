#include "launcher/Desktop.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "host/Settings.h"
#include "sandbox/social/Translator.h"

namespace launcher {
namespace {

using namespace engine;

std::string usualDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fmt::format("{}/ironbloom", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/ironbloom", home ? home : ".");
}

}  // namespace

// Left to itself it maps each large block afresh, and first touching those pages takes longer than decoding into them.
// It also keeps a heap for each thread, where what the decoding thread has freed is lost to the others.
void tuneAllocator() {
    constexpr int kLargestPicture = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestPicture);
}

bool prepareDevice(const Options& options) {
    if (access(options.assets.c_str(), R_OK) != 0) {
        log("There is no asset pack in {}; ./run builds one.", options.assets);
        return false;
    }
    files::setSearchPaths({options.assets});
    files::setWritablePath(options.dataFolder.empty() ? usualDataFolder() : options.dataFolder);
    if (access(files::writablePath().c_str(), W_OK) != 0) {
        log("Cannot write to the data folder {}", files::writablePath());
        return false;
    }
    Director::get().setFrameSize(options.frameSize());

    host::Settings& settings = host::settings();
    settings = host::Settings::load(files::writablePath() + host::Settings::kFileName);
    if (const auto server = parseServer(options.server)) {
        settings.webHost = server->host;
        settings.webPort = server->port;
        settings.development = false;
    }
    return true;
}

void useSandbox(int webPort) {
    host::Settings& settings = host::settings();
    settings.webHost = "127.0.0.1";
    settings.webPort = webPort;
    settings.development = false;
    settings.translationAddress = fmt::format("http://{}:{}", settings.webHost, webPort);
    settings.translationId = sandbox::kTranslationId;
    settings.translationKey = sandbox::kTranslationKey;
}

host::DesktopActivity::Options activityOptions(const Options& options) {
    return {
        .locale = options.language.empty() ? host::DesktopActivity::systemLocale() : options.language,
        .appVersion = IRONBLOOM_VERSION,
    };
}

}  // namespace launcher
