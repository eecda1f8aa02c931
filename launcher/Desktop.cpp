#include "launcher/Desktop.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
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

/// The data folder that this process plays on, locked so that no second start uses it at the same time. The lock lapses
/// with the process, however it ends.
struct FolderLock {
    std::string folder;
    int handle = -1;
};

FolderLock& heldLock() {
    static FolderLock held;
    return held;
}

/// False when another process holds the folder. Makes the folder if it is missing, and nothing in it.
bool lockDataFolder(const std::string& folder) {
    FolderLock& held = heldLock();
    if (held.handle >= 0 && held.folder == folder) return true;
    releaseDataFolder();
    if (!files::createFolder(folder)) return true;  // The check for writing says what is wrong.
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return true;
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        close(handle);
        return errno != EWOULDBLOCK;
    }
    held = {folder, handle};
    return true;
}

}  // namespace

void releaseDataFolder() {
    FolderLock& held = heldLock();
    if (held.handle >= 0) close(held.handle);
    held = {};
}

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
    const std::string folder = options.dataFolder.empty() ? usualDataFolder() : options.dataFolder;
    if (!lockDataFolder(folder)) {
        log("Ironbloom is already running on the data folder {}. Carry on in that window, or close it first.", folder);
        return false;
    }
    files::setSearchPaths({options.assets});
    files::setWritablePath(folder);
    files::makeWritablePathPrivate();
    // The game starts all the same, keeping what it cannot save, and says so in its window.
    if (!files::isWritable(files::writablePath())) log("Cannot write to the data folder {}", files::writablePath());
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
