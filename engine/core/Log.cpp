/*
 * Logging, reporting and the observers run under one journal's lock, so lines come out one at a
 * time. Setting an observer therefore waits until one that runs on another thread has returned.
 * `reportMissing` logs through `logLine`, which takes the same lock again.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Notify.h"

namespace engine {
namespace {

struct Journal {
    /// Recursive, since an observer may log.
    std::recursive_mutex mutex;
    std::set<std::string> missing;
    std::function<void(std::string_view)> lineObserver;
    std::function<void(std::string_view, std::string_view)> missingObserver;
};

Journal& journal() {
    static Journal instance;
    return instance;
}

}  // namespace

void logLine(std::string_view line) {
    const std::lock_guard lock(journal().mutex);
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    notify(journal().lineObserver, line);
}

void setLogObserver(std::function<void(std::string_view line)> observer) {
    const std::lock_guard lock(journal().mutex);
    journal().lineObserver = std::move(observer);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(journal().mutex);
    // The set keeps the finished lines, so a repeat is not logged, though the observer below still
    // hears of it. Set entries stay in place, so `line` survives an observer that reports more.
    const auto [line, isNew] = journal().missing.insert(fmt::format("Missing or damaged {}: \"{}\"", kind, name));
    if (isNew) logLine(*line);
    notify(journal().missingObserver, kind, name);
}

void setMissingObserver(std::function<void(std::string_view kind, std::string_view name)> observer) {
    const std::lock_guard lock(journal().mutex);
    journal().missingObserver = std::move(observer);
}

}  // namespace engine
