#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace sandbox {

/// A request as the sandbox received it.
struct Request {
    /// A socket command; "version", "account" or "role" for a web form; "download" for a file.
    std::string command;
    /// The name that it is answered under: for "gameOperate" that of the sub-operation, otherwise the command.
    std::string name;
    /// The socket body; a form's fields as strings, without its secrets; {"file": name} for a download.
    engine::Json body;

    bool goesBy(std::string_view wanted) const { return wanted == command || wanted == name; }
};

/// The record of what was asked, and the answers that a test wants given in place of the sandbox's own.
class Transcript {
public:
    /// Keeps the latest `kept` requests.
    explicit Transcript(std::size_t kept = std::numeric_limits<std::size_t>::max()) : kept_(kept) {}

    struct Answer {
        std::string name;
        /// Empty to withhold the reply.
        std::optional<engine::Json> reply;
    };

    void script(Answer answer) { answers_.push_back(std::move(answer)); }
    /// Notes a request, and uses up the oldest answer scripted for it.
    std::optional<Answer> record(Request request);
    /// The latest, oldest first.
    const std::deque<Request>& requests() const { return requests_; }

private:
    std::size_t kept_;
    std::deque<Request> requests_;
    std::vector<Answer> answers_;
};

}  // namespace sandbox
