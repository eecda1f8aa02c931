#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/Plist.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string writable = "./";
    std::vector<std::string> searched;
    /// The installed assets: a folder named later as relative lies in it, never in the working directory.
    std::string assets;
    /// Set by `makeWritablePathPrivate`.
    bool writableIsPrivate = false;
};

/// Documents may be read on loading threads.
struct Damaged {
    std::mutex mutex;
    std::vector<std::string> names;
};

/// The player's files that could not be saved, kept to be written again. Saves may come from loading threads.
struct Unsaved {
    static constexpr std::size_t kLargestKept = 1 << 20;

    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> files;
    std::function<void(const std::string& path)> observer;
    bool told = false;
};

Unsaved& unsaved() {
    static Unsaved all;
    return all;
}

Damaged& damaged() {
    static Damaged all;
    return all;
}

Folders& folders() {
    static Folders all;
    return all;
}

/// Absolute, so that a path made from it is never taken for an asset's name.
std::string asFolder(std::string_view folder) {
    std::error_code error;
    const std::string path = fs::absolute(folder.empty() ? "." : folder, error).string();
    return path.ends_with('/') ? path : path + '/';
}

/// Within the player's folder, which others may not read.
bool isPrivate(std::string_view path) {
    const std::string& own = folders().writable;
    return folders().writableIsPrivate &&
           (path.starts_with(own) || path == std::string_view(own).substr(0, own.size() - 1));
}

/// Takes the group's and others' rights and leaves the owner's as they are: a program or script that the player keeps
/// in the folder stays one. Links are left alone, not followed.
void narrow(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || fs::is_symlink(status)) return;
    if ((status.permissions() & ~fs::perms::owner_all) != fs::perms::none) {
        fs::permissions(path, status.permissions() & fs::perms::owner_all,
                        fs::perm_options::replace | fs::perm_options::nofollow, error);
    }
}

/// What earlier versions made public is made private again.
void narrowAll(const std::string& folder) {
    narrow(folder);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        narrow(entry->path());
    }
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

Json readDocument(std::string_view name, std::string_view format, std::optional<Json> (*parse)(std::string_view)) {
    const auto bytes = read(name);
    if (!bytes) return {};
    auto document = parse(*bytes);
    if (document) return std::move(*document);
    log("Ignoring \"{}\": it is not a valid {}", name, format);
    Damaged& found = damaged();
    const std::lock_guard lock(found.mutex);
    if (std::ranges::find(found.names, name) == found.names.end()) found.names.emplace_back(name);
    return {};
}

}  // namespace

const std::string& writablePath() {
    return folders().writable;
}

void setWritablePath(std::string_view folder) {
    folders().writable = asFolder(folder);
    folders().writableIsPrivate = false;
    createFolder(folders().writable);
}

void makeWritablePathPrivate() {
    folders().writableIsPrivate = true;
    narrowAll(folders().writable);
}

const std::vector<std::string>& searchPaths() {
    return folders().searched;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) path = asFolder(path);
    folders().assets = paths.empty() ? std::string() : paths.front();
    folders().searched = std::move(paths);
}

void prependSearchPath(std::string_view folder) {
    auto& searched = folders().searched;
    const std::string& assets = folders().assets;
    const std::string path =
        folder.starts_with('/') || assets.empty() ? asFolder(folder) : asFolder(assets + std::string(folder));
    if (std::find(searched.begin(), searched.end(), path) == searched.end()) searched.insert(searched.begin(), path);
}

std::optional<std::string> find(std::string_view name) {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    for (std::string path : searchPaths()) {
        if (isFile(path.append(name))) return path;
    }
    return std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
    // What could not be saved is newer than what the disk holds.
    if (name.starts_with('/')) {
        Unsaved& kept = unsaved();
        const std::lock_guard lock(kept.mutex);
        const auto file = std::ranges::find(kept.files, name, &std::pair<std::string, std::string>::first);
        if (file != kept.files.end()) return file->second;
    }
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

Json readJson(std::string_view name) {
    return readDocument(name, "JSON document", Json::parse);
}

Json readPlist(std::string_view name) {
    return readDocument(name, "property list", plist::parse);
}

std::vector<std::string> damagedDocuments() {
    Damaged& found = damaged();
    const std::lock_guard lock(found.mutex);
    return found.names;
}

namespace {

bool writeNow(const std::string& path, std::string_view bytes, Access access) {
    static std::atomic<unsigned> serial;
    createFolder(fs::path(path).parent_path());
    const std::string temporary = fmt::format("{}.{}-{}.tmp", path, getpid(), serial++);
    const mode_t mode = access == Access::OwnerOnly || isPrivate(path) ? 0600 : 0666;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool written = file >= 0 && writeAll(file, bytes);
    const bool closed = file >= 0 && close(file) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;

    const int reason = errno;
    remove(temporary);
    errno = reason;
    return false;
}

/// Keeps what a failed save of the player's held, in place of what it held before; forgets it once saved.
void keepUnsaved(const std::string& path, std::string_view bytes, bool saved) {
    if (!isPrivate(path)) return;
    Unsaved& kept = unsaved();
    const std::lock_guard lock(kept.mutex);
    std::erase_if(kept.files, [&path](const auto& file) { return file.first == path; });
    if (!saved && bytes.size() <= Unsaved::kLargestKept) kept.files.emplace_back(path, bytes);
}

/// Once, until a save succeeds again: the log and the observer.
void tellOfFailure(const std::string& path, bool saved, int reason) {
    std::function<void(const std::string&)> observer;
    {
        Unsaved& kept = unsaved();
        const std::lock_guard lock(kept.mutex);
        if (saved) {
            kept.told = kept.told && !kept.files.empty();
            return;
        }
        if (isPrivate(path) && std::exchange(kept.told, true)) return;
        if (isPrivate(path)) observer = kept.observer;
    }
    log("Cannot write \"{}\": {}", path, std::generic_category().message(reason));
    if (observer) observer(path);
}

}  // namespace

bool write(const std::string& path, std::string_view bytes, Access access) {
    const bool saved = writeNow(path, bytes, access);
    const int reason = errno;
    keepUnsaved(path, bytes, saved);
    tellOfFailure(path, saved, reason);
    return saved;
}

bool retryUnsaved() {
    std::vector<std::pair<std::string, std::string>> pending;
    {
        Unsaved& kept = unsaved();
        const std::lock_guard lock(kept.mutex);
        pending = kept.files;
    }
    bool allSaved = true;
    for (const auto& file : pending) {
        const std::string& path = file.first;
        const std::string& bytes = file.second;
        const bool saved = writeNow(path, bytes, Access::OwnerOnly);
        Unsaved& kept = unsaved();
        const std::lock_guard lock(kept.mutex);
        // Unless a newer save of the file came meanwhile.
        const auto same = std::ranges::find_if(kept.files, [&path](const auto& kept) { return kept.first == path; });
        if (saved && same != kept.files.end() && same->second == bytes) kept.files.erase(same);
        allSaved = allSaved && saved;
    }
    if (allSaved && !pending.empty()) {
        const std::lock_guard lock(unsaved().mutex);
        unsaved().told = !unsaved().files.empty();
    }
    return allSaved;
}

std::size_t unsavedCount() {
    const std::lock_guard lock(unsaved().mutex);
    return unsaved().files.size();
}

void setSaveFailureObserver(std::function<void(const std::string& path)> observer) {
    const std::lock_guard lock(unsaved().mutex);
    unsaved().observer = std::move(observer);
    unsaved().told = false;
}

bool remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool isWritable(const std::string& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool createFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    if (!isPrivate(path)) return fs::create_directories(path, error) || fs::is_directory(path, error);
    // Made private from the start, each missing level in turn, so that no other user can open it in the meantime.
    fs::path folder = fs::path(path).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (folder.has_parent_path() && folder.parent_path() != folder) createFolder(folder.parent_path().string());
    return mkdir(folder.c_str(), 0700) == 0 || fs::is_directory(folder, error);
}

}  // namespace engine::files
