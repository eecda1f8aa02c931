#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// Assets by name and local files by path. Nothing here throws: failure is an empty result.
namespace engine::files {

/// The folder for the player's own files, ending in "/".
const std::string& writablePath();
/// Creates the folder when it is missing.
void setWritablePath(std::string_view folder);
/// From now on only the owner may open the folder and what it holds: folders made in it are 0700 and files 0600. What
/// it holds already loses others' rights; links are not followed.
void makeWritablePathPrivate();

/// The folders in which assets are looked for, first to last.
const std::vector<std::string>& searchPaths();
/// The first is the installed assets.
void setSearchPaths(std::vector<std::string> folders);
/// Puts a folder first, unless it is listed already. A relative folder lies in the installed assets.
void prependSearchPath(std::string_view folder);

/// The full path of an existing file. Here and below, `name` is an absolute path or is looked for in the search paths.
std::optional<std::string> find(std::string_view name);
inline bool exists(std::string_view name) {
    return find(name).has_value();
}

std::optional<std::string> read(std::string_view name);
/// Null when the file is missing or damaged; damage is logged.
Json readJson(std::string_view name);
/// A property list, with a dictionary or an array at its root, as a document. Null when missing or damaged.
Json readPlist(std::string_view name);
/// The names of the documents that the two above have found damaged so far, each once, in the order found.
std::vector<std::string> damagedDocuments();

enum class Access { Default, OwnerOnly };

/// Writes a whole file or nothing: the bytes go to a temporary name first. Missing folders are created. Files in the
/// writable path are owner-only whatever `access` says.
///
/// A file of the writable path that cannot be saved (a full disk, a read-only folder) is kept in memory, to be saved by
/// `retryUnsaved` or by its next save, and `read` gives what was kept. The observer hears of the first such failure
/// until saves succeed again.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Default);
/// Writes again what could not be saved. True when nothing is left unsaved.
bool retryUnsaved();
std::size_t unsavedCount();
/// Called on the thread of the save, and once until saves succeed again. Empty for none.
void setSaveFailureObserver(std::function<void(const std::string& path)> observer);
bool remove(const std::string& path);
/// Whether files can be made in the folder.
bool isWritable(const std::string& folder);
bool createFolder(const std::string& path);

}  // namespace engine::files
