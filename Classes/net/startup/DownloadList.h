#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"
#include "shell/Prelude.h"

namespace game {

/// The resource update: brings the device's resource folder up to what the download server publishes.
///
/// A watermark tells whether anything has changed, and a list of digests which files. A failed request is repeated
/// once, a second later; when that fails too the player is told that the server cannot be reached (or that it led
/// elsewhere), and every such request waits for the alert's button. A file is given up when it has arrived damaged
/// twice, or when its name would lead out of the folder; its old copy stays, and the next start checks everything
/// again. A link in the folder is never followed: it is removed, and its file fetched again.
class DownloadList : private Owner {
public:
    struct Observer {
        std::function<void(int total)> started;
        std::function<void(int finished)> progressed;
        std::function<void()> completed;
    };

    explicit DownloadList(Observer observer) : observer_(std::move(observer)) {}

    void tryDownloadResource();
    /// The bytes of the files fetched and verified so far.
    std::int64_t getDownFilesSize() const { return downFilesSize_; }

    static bool staysInFolder(std::string_view name);
    /// Makes the next start check every file against its digest, as after a new edition, so that it fetches again
    /// what has been damaged on the device since its last complete update.
    static void forgetWatermark();

private:
    /// Takes a body, and says whether it was of use; if not, the request is repeated.
    using BodyHandler = std::function<bool(const HttpResponse&)>;

    /// `round` is the number of times that it has failed in a row.
    void fetch(std::string url, BodyHandler handler, int round = 0);
    /// After a pause that doubles with each round.
    void later(int round, std::function<void()> retry);
    void tellOfFailure(const HttpResponse& response);

    void fetchDigests();
    void checkFileList();
    void collectFiles();
    void fetchFile(const std::string& name);
    void finishFile(bool givenUp);
    void complete();

    bool matchesDigest(const std::string& name, std::string_view bytes) const;
    bool isUpToDate(const std::string& name) const;
    /// Replaces the local copy, unless the bytes are not the published ones.
    bool store(const std::string& name, std::string_view bytes) const;

    Observer observer_;
    std::string watermark_;
    std::map<std::string, std::string> digests_;
    std::map<std::string, int> mismatches_;
    std::int64_t downFilesSize_ = 0;
    int finished_ = 0;
    int total_ = 0;
    bool nothingGivenUp_ = true;
    /// The requests that wait for the player's word to be tried again.
    std::vector<std::function<void()>> stalled_;
    bool telling_ = false;
};

}  // namespace game
