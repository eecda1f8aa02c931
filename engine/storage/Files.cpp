#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/Plist.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string writable = "./";
    std::vector<std::string> searched;
};

/// Documents may be read on loading threads.
struct Damaged {
    std::mutex mutex;
    std::vector<std::string> names;
};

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
    createFolder(folders().writable);
}

const std::vector<std::string>& searchPaths() {
    return folders().searched;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) path = asFolder(path);
    folders().searched = std::move(paths);
}

void prependSearchPath(std::string_view folder) {
    auto& searched = folders().searched;
    const std::string path = asFolder(folder);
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

bool write(const std::string& path, std::string_view bytes, Access access) {
    static std::atomic<unsigned> serial;
    createFolder(fs::path(path).parent_path());
    const std::string temporary = fmt::format("{}.{}-{}.tmp", path, getpid(), serial++);
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool written = file >= 0 && writeAll(file, bytes);
    const bool closed = file >= 0 && close(file) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;

    log("Cannot write \"{}\": {}", path, std::generic_category().message(errno));
    remove(temporary);
    return false;
}

bool remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

}  // namespace engine::files
