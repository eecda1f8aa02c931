#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct MissingAssets {
    std::mutex mutex;
    std::set<std::string> logged;
    std::function<void(std::string_view, std::string_view)> observer;
};

MissingAssets& missingAssets() {
    static MissingAssets assets;
    return assets;
}

}  // namespace

void logLine(std::string_view line) {
    // One write, so that the lines of two threads do not mix.
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void reportMissing(std::string_view kind, std::string_view name) {
    MissingAssets& assets = missingAssets();
    std::unique_lock lock(assets.mutex);
    const auto [line, isNew] = assets.logged.insert(fmt::format("Missing or damaged {}: \"{}\"", kind, name));
    if (isNew) logLine(*line);
    const auto observer = assets.observer;
    lock.unlock();
    if (observer) observer(kind, name);
}

void setMissingObserver(std::function<void(std::string_view kind, std::string_view name)> observer) {
    const std::lock_guard lock(missingAssets().mutex);
    missingAssets().observer = std::move(observer);
}

}  // namespace engine
