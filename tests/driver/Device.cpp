/*
 * Sets up the displayless device for one journey and answers for what happened on it. The
 * constructor installs the activity and two observers, which gather missing assets and log lines
 * under `mutex_`; the queries read the same records under the same lock. A window is opened only
 * once a screenshot is asked for. The observers hold `this`, so the destructor has to take them
 * away.
 */
#include "tests/driver/Device.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Window.h"
#include "engine/storage/Files.h"
#include "launcher/Desktop.h"

namespace driver {
namespace {

namespace fs = std::filesystem;

/// "tests/journeys/base/upgrade.journey" gives "base/upgrade", and at another size "base/upgrade-960x640".
std::string journeyName(const launcher::Options& options) {
    constexpr std::string_view kJourneys = "/journeys/";
    // Made absolute first, so that a script named relative to the journeys folder still has
    // "/journeys/" in its path. A script outside such a folder goes by its file name alone.
    const std::string path = fs::absolute(options.script).lexically_normal().replace_extension();
    const auto folder = path.rfind(kJourneys);
    std::string name =
        folder == path.npos ? fs::path(path).filename().string() : path.substr(folder + kJourneys.size());
    if (options.script == "-") name = "stdin";
    return options.size == launcher::Options::kDefaultSize ? name : name + '-' + options.size;
}

}  // namespace

Device::Device(const launcher::Options& options)
    : size_(options.frameSize()), shotFolder_(launcher::programFolder() + "shots/" + journeyName(options)) {
    auto activityOptions = launcher::activityOptions(options);
    if (options.server.empty()) activityOptions.deviceId = "5a4d0b0c5a4d0b0c";
    auto activity = std::make_unique<QuietActivity>(std::move(activityOptions));
    // Kept before the move, which leaves the local pointer empty. `activity_` does not own the
    // activity.
    activity_ = activity.get();
    host::installActivity(std::move(activity));

    // A set, so an asset that is asked for again and again is listed once.
    engine::setMissingObserver([this](std::string_view kind, std::string_view name) {
        const std::lock_guard lock(mutex_);
        missing_.emplace(kind, name);
    });
    engine::setLogObserver([this](std::string_view line) {
        const std::lock_guard lock(mutex_);
        log_.append(line).push_back('\n');
    });
}

Device::~Device() {
    // First, while the observers still record and `window_` is still open: members are destroyed
    // only after this body.
    engine::Director::get().reset();
    engine::setMissingObserver({});
    engine::setLogObserver({});
}

Problem Device::saveScreenshot(const std::string& name) {
    std::string error;
    // A failed opening leaves `window_` null, so the next screenshot tries again.
    if (!window_) window_ = engine::Window::open({.size = size_, .offscreen = true}, error);
    if (!window_) return "cannot draw: " + error;

    // An absolute name replaces the folder altogether, and a name with folders in it needs them
    // created.
    const fs::path path = fs::path(shotFolder_) / name;
    engine::files::createFolder(path.parent_path());
    // Pictures are decoded and uploaded over frames; the screenshot shows them all.
    engine::pictures::finishLoading();
    if (!window_->saveScreenshot(path)) return "cannot write " + path.string();
    fmt::print("Screenshot: {}\n", path.string());
    return {};
}

Problem Device::missingAssets() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [kind, name] : missing_) {
        // Excuses go by file name without folders: "hero.png" excuses "ui/hero.png". They are
        // applied only here, so an excuse may come after the miss.
        if (!excused_.contains(fs::path(name).filename())) names.push_back(fmt::format("{} \"{}\"", kind, name));
    }
    return names.empty() || excusesAll_ ? Problem() : fmt::format("missing: {}", fmt::join(names, ", "));
}

void Device::excuse(std::string asset) {
    const std::lock_guard lock(mutex_);
    excused_.insert(std::move(asset));
}

bool Device::hasLogged(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return log_.find(text) != log_.npos;
}

}  // namespace driver
