#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Md5.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "sandbox/WebServer.h"
#include "sandbox/World.h"
#include "sandbox/net/Site.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileList = "FileName.plist";

/// The tables are downloadable, and so are the sprite sheets: the pictures that have a property list beside them.
bool isDownloadable(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code ignored;
    return name.starts_with("config_") || file.extension() == ".json" || file.extension() == ".ini" ||
           fs::exists(file.parent_path() / (name.substr(0, name.find('.')) + ".plist"), ignored);
}

/// The files that the resource update fetches, read from the pack when they are first asked for.
class Publication {
public:
    explicit Publication(World& world) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(world.options().packFolder, ignored)) {
            if (!isDownloadable(entry.path())) continue;
            if (auto bytes = engine::files::read(entry.path().string())) {
                files_[entry.path().filename().string()] = std::move(*bytes);
            }
        }
    }

    void publish(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }

    /// Announces a new edition of a file, and from then on delivers it damaged.
    void corrupt(const std::string& name) {
        files_[name] += '\n';
        corrupt_.insert(name);
    }

    std::string fileList() const {
        return engine::plist::toXml(
            {{"resources", Json::arrayOf(files_, [](const auto& file) { return file.first; })}});
    }

    std::string digestList() const {
        Json digests = Json::object().set(kFileList, engine::md5(fileList()));
        for (const auto& [name, bytes] : files_) digests.set(name, engine::md5(bytes));
        return Json{{"md5", digests}}.dump();
    }

    std::string watermark() const { return engine::md5(digestList()); }

    std::optional<std::string> download(const std::string& name) const {
        if (name == kFileList) return fileList();
        if (corrupt_.contains(name)) return "damaged on the way";
        const auto found = files_.find(name);
        return found == files_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string> files_;
    std::set<std::string> corrupt_;
};

/// `path` is "ConfigFiles/" or a variant's folder, and a name. Both variants get the same files.
std::optional<std::string> serveResource(World& world, std::string_view path) {
    const auto& publication = world.state<Publication>();
    if (!path.starts_with("ConfigFiles/")) return publication.download(std::string(path.substr(path.find('/') + 1)));
    if (path.ends_with("_watermark.txt")) return publication.watermark();
    if (path.ends_with("_Md5.txt")) return publication.digestList();
    return std::nullopt;
}

}  // namespace

void installDownloads(Registry& registry) {
    registry.onFile("/morrowserver/Resource/", serveResource);

    registry.worldCheat("publishFile", [](World& world, const Json& argument) {
        world.state<Publication>().publish(argument["name"].asString(), argument["text"].asString("published"));
    });
    registry.worldCheat("redirectFiles", [](World& world, const Json& argument) {
        world.state<Detour>().to = argument["to"].asString();
    });
    registry.worldCheat("corruptFile", [](World& world, const Json& argument) {
        world.state<Publication>().corrupt(argument["name"].asString());
    });
}

}  // namespace sandbox
