#include "net/startup/DownloadList.h"

#include <algorithm>

#include "engine/core/Md5.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "net/GeneralUpdate.h"
#include "net/ServerInfo.h"
#include "shell/PlatformOperation.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

constexpr std::string_view kWatermarkKey = "updateFileCheck";
constexpr float kRetryPause = 1;
constexpr int kMismatchLimit = 2;

std::string localPath(const std::string& name) {
    return PlatformOperation::getUIPath() + name;
}

std::string resourceUrl(const std::string& name) {
    std::string url = ServerInfo::getInstance().getDownload_path() + ServerInfo::getPathOfDownloadResource();
    for (const std::string& step : stringToStringVector(name, "/")) url += HttpClient::escape(step) + '/';
    url.pop_back();
    return url;
}

}  // namespace

bool DownloadList::staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find_first_of({"\\\0", 2}) != name.npos) return false;
    const std::vector<std::string> steps = stringToStringVector(name, "/");
    return std::ranges::find(steps, "..") == steps.end();
}

void DownloadList::forgetWatermark() {
    userDefaults::set(kWatermarkKey, "");
}

void DownloadList::tryDownloadResource() {
    if (!PlatformOperation::createDirIfNotExist(PlatformOperation::getUIPath())) {
        return later([this] { tryDownloadResource(); });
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

void DownloadList::fetch(std::string url, BodyHandler handler) {
    const auto completed = [this, url, handler = std::move(handler)](const HttpResponse& response) {
        if (!response.succeeded() || !handler(response)) later([this, url, handler] { fetch(url, handler); });
    };
    HttpClient::get().send({.url = std::move(url)}, guard(completed));
}

void DownloadList::later(std::function<void()> retry) {
    Scheduler::main().after(*this, kRetryPause, std::move(retry));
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
    if (nothingGivenUp_) userDefaults::set(kWatermarkKey, watermark_);
    observer_.completed();
}

bool DownloadList::matchesDigest(const std::string& name, std::string_view bytes) const {
    const auto digest = digests_.find(name);
    return digest != digests_.end() && digest->second == md5(bytes);
}

bool DownloadList::isUpToDate(const std::string& name) const {
    const auto bytes = files::read(localPath(name));
    return bytes && matchesDigest(name, *bytes);
}

bool DownloadList::store(const std::string& name, std::string_view bytes) const {
    return !bytes.empty() && matchesDigest(name, bytes) && files::write(localPath(name), bytes);
}

}  // namespace game
