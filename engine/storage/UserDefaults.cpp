/*
 * Keeps the settings as one document in memory, and each change rewrites the whole file. Every
 * call goes through store(), which loads the document first if the writable path has changed.
 */
#include "engine/storage/UserDefaults.h"

#include "engine/storage/Files.h"

namespace engine::userDefaults {
namespace {

struct Store {
    std::string path;
    Json values;

    // The result is dropped: files::write itself keeps what could not be saved in the writable
    // path.
    void save() const { files::write(path, values.dump(), files::Access::OwnerOnly); }
};

Store& store() {
    static Store current;
    const std::string path = files::writablePath() + "UserDefault.json";
    // The path starts empty, so the first call loads too.
    if (current.path != path) current = {path, files::readJson(path)};
    return current;
}

}  // namespace

Json get(std::string_view key) {
    return store().values[key];
}

void set(std::string_view key, Json value) {
    Store& settings = store();
    settings.values.set(key, std::move(value));
    settings.save();
}

void erase(std::string_view key) {
    Store& settings = store();
    if (!settings.values.has(key)) return;
    settings.values.erase(key);
    settings.save();
}

}  // namespace engine::userDefaults
