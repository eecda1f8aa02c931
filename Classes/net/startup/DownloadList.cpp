/*
 * Compares the download server's update file with the copy remembered from the last full update
 * and, when they differ, fetches what the device lacks or holds damaged. The steps form a chain in
 * which each reply's handler starts the next: the update file, the digests, the list of files,
 * then the stale files all at once. Every request goes through `fetch`, where a handler that
 * returns false counts as a failed request and is repeated. The digests must be loaded before
 * anything is checked or stored, since both look names up in them.
 */
#include "net/startup/DownloadList.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "net/GeneralUpdate.h"
#include "net/ServerInfo.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

constexpr std::string_view kWatermarkKey = "updateFileCheck";
constexpr float kFirstPause = 1;
constexpr int kRoundsBeforeTelling = 2;
constexpr int kMismatchLimit = 2;

std::string localPath(const std::string& name) {
    // Joined without a separator, so the folder's path has to end in a slash.
    return PlatformOperation::getUIPath() + name;
}

/// Removes the links found on the way from the folder to the file, the folder itself included, so that nothing is read
/// or written through one. Says whether there was any.
bool removeLinks(const std::string& name) {
    namespace fs = std::filesystem;
    // Drops the trailing slash, with which the system would look through a link to its target
    // instead of at the link.
    fs::path path = fs::path(PlatformOperation::getUIPath()).parent_path();
    bool found = false;
    for (const std::string& step : [&] {
             std::vector<std::string> steps{""};
             for (std::string& part : stringToStringVector(name, "/")) steps.push_back(std::move(part));
             return steps;
         }()) {
        if (!step.empty()) path /= step;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) continue;
        engine::log("Removed the link \"{}\" from the download folder", path.string());
        fs::remove(path, error);
        found = true;
    }
    return found;
}

std::string resourceUrl(const std::string& name) {
    std::string url = ServerInfo::getInstance().getDownload_path() + ServerInfo::getPathOfDownloadResource();
    for (const std::string& step : stringToStringVector(name, "/")) url += HttpClient::escape(step) + '/';
    url.pop_back();
    return url;
}

}  // namespace

bool DownloadList::staysInFolder(std::string_view name) {
    // The length is given because the set holds a backslash and a NUL, which would otherwise end
    // it.
    if (name.empty() || name.front() == '/' || name.find_first_of({"\\\0", 2}) != name.npos) return false;
    const std::vector<std::string> steps = stringToStringVector(name, "/");
    // Compares whole steps: "a..b/c" is allowed, "a/../c" is not.
    return std::ranges::find(steps, "..") == steps.end();
}

void DownloadList::forgetWatermark() {
    userDefaults::set(kWatermarkKey, "");
}

void DownloadList::tryDownloadResource() {
    removeLinks({});
    // Tried again every second without limit and without an alert, since nothing can be stored
    // before the folder exists.
    if (!PlatformOperation::createDirIfNotExist(PlatformOperation::getUIPath())) {
        return later(0, [this] { tryDownloadResource(); });
    }
    PlatformOperation::excludeFromBackup(PlatformOperation::getUIPath());
    const std::string url = ServerInfo::getInstance().getConfigFilesPath() + ServerInfo::getUpdateFileName();
    fetch(url, [this](const HttpResponse& response) {
        if (response.body.empty()) return false;
        watermark_ = response.body;
        if (watermark_ == userDefaults::get(kWatermarkKey).asString()) {
            complete();
        } else {
            fetchDigests();
        }
        return true;
    });
}

void DownloadList::fetch(std::string url, BodyHandler handler, int round) {
    const auto completed = [this, url, handler = std::move(handler), round](const HttpResponse& response) {
        if (response.succeeded() && handler(response)) return;
        const auto again = [this, url, handler](int next) { fetch(url, handler, next); };
        // Round 0 fails: 0 + 1 < 2, so round 1 follows a second later. Round 1 fails: 2 < 2 is
        // false, so the request is parked and starts from round 0 after the player's tap.
        if (round + 1 < kRoundsBeforeTelling) return later(round, [again, round] { again(round + 1); });
        stalled_.emplace_back([again] { again(0); });
        tellOfFailure(response);
    };
    HttpClient::get().send({.url = std::move(url)}, guard(completed));
}

void DownloadList::later(int round, std::function<void()> retry) {
    Scheduler::main().after(*this, kFirstPause * static_cast<float>(1 << round), std::move(retry));
}

void DownloadList::tellOfFailure(const HttpResponse& response) {
    // Many files are fetched at once; the first to stall raises the alert, and the others only
    // join `stalled_`.
    if (telling_) return;
    telling_ = true;
    const std::string text =
        response.refusedHost.empty() ? tr("L_hqgxsb") : tr("L_xzcdx", {{"host", response.refusedHost}});
    const auto retry = guard([this] {
        telling_ = false;
        // Emptied before the walk, so that a request stalling again joins a new list and not the
        // one being iterated.
        for (const std::function<void()>& fetchAgain : std::exchange(stalled_, {})) fetchAgain();
    });
    present(AlertBox::createWithNoClose(tr("M_ts"), text, retry, tr("L_chongshi")), z::kAlert).setName("unreachable");
}

void DownloadList::fetchDigests() {
    const std::string url = ServerInfo::getInstance().getConfigFilesPath() + ServerInfo::getMD5FileName();
    fetch(url, [this](const HttpResponse& response) {
        const Json list = GeneralUpdate::getValueFromData(response);
        if (list.isNull()) return false;
        digests_.clear();
        for (const auto& [name, digest] : list["md5"].members()) digests_[name] = digest.asString();
        checkFileList();
        return true;
    });
}

void DownloadList::checkFileList() {
    const std::string name = ServerInfo::needDownloadFilesName();
    if (isUpToDate(name)) return collectFiles();
    fetch(resourceUrl(name), [this, name](const HttpResponse& response) {
        // Unlike the files that it names, the list is never given up: a copy that does not match
        // is a failed request and leads to the alert.
        if (!store(name, response.body)) return false;
        collectFiles();
        return true;
    });
}

void DownloadList::collectFiles() {
    std::vector<std::string> stale;
    const Json groups = files::readPlist(localPath(ServerInfo::needDownloadFilesName()));
    for (const Json::Member& group : groups.members()) {
        for (const Json& entry : group.value.items()) {
            std::string name = entry.asString();
            if (!staysInFolder(name)) {
                nothingGivenUp_ = false;
            } else if (!isUpToDate(name)) {
                stale.push_back(std::move(name));
            }
        }
    }
    if (stale.empty()) return complete();
    total_ = static_cast<int>(stale.size());
    observer_.started(total_);
    for (const std::string& name : stale) fetchFile(name);
}

void DownloadList::fetchFile(const std::string& name) {
    fetch(resourceUrl(name), [this, name](const HttpResponse& response) {
        const bool stored = store(name, response.body);
        // The count is kept by name across rounds and alerts: the first bad copy gives 1 < 2 and a
        // repeat, the second gives 2 and the file is given up.
        if (!stored && ++mismatches_[name] < kMismatchLimit) return false;
        if (stored) downFilesSize_ += std::ssize(response.body);
        finishFile(!stored);
        return true;
    });
}

void DownloadList::finishFile(bool givenUp) {
    if (givenUp) nothingGivenUp_ = false;
    observer_.progressed(++finished_);
    if (finished_ == total_) complete();
}

void DownloadList::complete() {
    // Written last, so that an update cut short leaves the old mark and is taken up again at the
    // next start.
    if (nothingGivenUp_) userDefaults::set(kWatermarkKey, watermark_);
    observer_.completed();
}

bool DownloadList::matchesDigest(const std::string& name, std::string_view bytes) const {
    const auto digest = digests_.find(name);
    // A name without a digest never matches, so such a file is neither current nor ever stored.
    return digest != digests_.end() && digest->second == md5(bytes);
}

bool DownloadList::isUpToDate(const std::string& name) const {
    if (removeLinks(name)) return false;
    const auto bytes = files::read(localPath(name));
    return bytes && matchesDigest(name, *bytes);
}

bool DownloadList::store(const std::string& name, std::string_view bytes) const {
    removeLinks(name);
    return !bytes.empty() && matchesDigest(name, bytes) && files::write(localPath(name), bytes);
}

}  // namespace game
