#include "engine/scene/Pictures.h"

#include "engine/core/Log.h"
#include "engine/core/Notify.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerThread.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine::pictures {
namespace {

struct Catalog {
    std::map<std::string, std::shared_ptr<ImageFile>, std::less<>> files;
    Sheet pictures;
};

Catalog& catalog() {
    static Catalog known;
    return known;
}

struct Decoder {
    /// Taken first, so that the scheduler outlives the thread when the program ends.
    Scheduler& scheduler = Scheduler::main();
    WorkerThread thread;
};

Decoder& decoder() {
    static Decoder instance;
    return instance;
}

std::shared_ptr<ImageFile> findFile(std::string_view name) {
    auto& known = catalog().files;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto path = files::find(name);
    const auto size = path ? Image::sizeOfFile(*path) : std::nullopt;
    if (!size) return nullptr;
    return known[std::string(name)] = std::make_shared<ImageFile>(std::string(name), *path, *size);
}

std::shared_ptr<const Picture> findQuietly(std::string_view name) {
    Sheet& known = catalog().pictures;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto file = findFile(name);
    if (!file) return nullptr;
    return known[std::string(name)] = std::make_shared<Picture>(file, Rect{{}, file->size()});
}

}  // namespace

std::shared_ptr<const Picture> find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto picture = findQuietly(name);
    if (!picture) reportMissing("picture", name);
    return picture;
}

bool exists(std::string_view name) {
    return findQuietly(name) != nullptr;
}

Size sizeOf(std::string_view name) {
    const auto picture = find(name);
    return picture ? picture->size() : Size();
}

Sheet readSheet(std::string_view name) {
    const Json description = files::readPlist(name);
    const std::string folder(name.substr(0, name.rfind('/') + 1));
    Sheet sheet;
    if (const auto file = findFile(folder + description["texture"].asString())) {
        const Rect whole{{}, file->size()};
        for (const auto& [frameName, box] : description["frames"].members()) {
            const Rect texels{{box[0].asInt(), box[1].asInt()}, {box[2].asInt(), box[3].asInt()}};
            const bool fits = whole.contains(texels.origin) && whole.contains(texels.at(Anchor::TopRight));
            if (fits && texels.size.width > 0 && texels.size.height > 0) {
                sheet[frameName] = std::make_shared<Picture>(file, texels);
            }
        }
    }
    if (sheet.empty()) reportMissing("sprite sheet", name);
    return sheet;
}

bool loadSheet(std::string_view name) {
    const Sheet sheet = readSheet(name);
    for (const auto& [frameName, picture] : sheet) catalog().pictures[frameName] = picture;
    return !sheet.empty();
}

void loadAsync(std::string name, std::function<void(bool loaded)> done) {
    auto file = findFile(name);
    if (!file) {
        const bool isFrame = find(name) != nullptr;
        return Scheduler::main().post([done = std::move(done), isFrame] { notify(done, isFrame); });
    }
    // Decoding it again would only hold a second copy of what is uploaded, for as long as the upload takes.
    if (file->isUploaded()) return Scheduler::main().post([done = std::move(done)] { notify(done, true); });
    Scheduler& scheduler = decoder().scheduler;
    decoder().thread.enqueue([&scheduler, file = std::move(file), done = std::move(done)]() mutable {
        auto decoded = ImageFile::decode(file->path());
        // Everything is moved on, since a texture may only be released on the main thread.
        scheduler.post([file = std::move(file), done = std::move(done), decoded = std::move(decoded)]() mutable {
            const bool loaded = decoded.image.has_value();
            file->setDecoded(std::move(decoded));
            // Uploaded at once: the next file reuses the memory, and no screen has to pay for it when it opens.
            file->uploadAtOnce();
            notify(done, loaded);
        });
    });
}

bool isIdle() {
    return decoder().thread.isIdle() && imageLoading::isIdle();
}

void finishLoading() {
    // Drawing asks for what is in view, and what arrives may make way for more.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds; ++round) {
        Director::get().record();
        if (!imageLoading::isPending()) return;
        imageLoading::finish();
    }
}

void forgetAll() {
    catalog() = {};
}

}  // namespace engine::pictures
