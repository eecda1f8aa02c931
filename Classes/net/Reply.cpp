#include "net/Reply.h"

#include <memory>
#include <utility>

#include "engine/core/WorkerThread.h"
#include "net/rules/Protocol.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

/// From this length on, freeing what a reply holds takes long enough to be better done off the frame.
constexpr std::size_t kLongReplyBytes = 64 * 1024;

/// Lives as long as the process, so that a reply let go of at any time, at exit too, finds it there.
engine::WorkerThread& releaser() {
    static auto* thread = new engine::WorkerThread;
    return *thread;
}

engine::Json objectIn(const std::string& text) {
    // From the first brace to the last, as every reader of the server's texts takes them: what a server puts around
    // its object, such as the end mark of a C string, is no part of it.
    if (auto json = GeneralMethod::stringToDocument(text); json && json->isObject()) return std::move(*json);
    return {};
}

}  // namespace

Reply::Reply(std::string text) {
    auto read = std::make_unique<Read>(Read{std::move(text), {}});
    read->json = objectIn(read->text);
    read_ = std::shared_ptr<const Read>(read.release(), [](const Read* last) {
        if (last->text.size() < kLongReplyBytes) {
            delete last;
        } else {
            releaser().enqueue([last] { delete last; });
        }
    });
}

std::optional<engine::Json> Reply::takeIfLast() {
    if (read_.use_count() != 1) return std::nullopt;
    // Nobody else can see it change: this is its only copy, and it was made as a changeable object.
    Read& read = const_cast<Read&>(*read_);
    std::optional<engine::Json> json(std::move(read.json));
    read.json = {};
    // At once, even when long: its reader makes room for the rows only once it has gone.
    std::string().swap(read.text);
    return json;
}

void Reply::releaseOffFrame(engine::Json document) {
    releaser().enqueue([held = std::move(document)] {});
}

int Reply::code() const {
    return read_->json["backCode"].asInt();
}

bool Reply::ok() const {
    return code() == kBackCodeSuccess;
}

}  // namespace game
