#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace game {

/// Requests that change what the player owns, kept in the order asked until the server answers each. Their replies are
/// taken by name rather than through the screen that asked, so a reply that comes after that screen has closed, or
/// after the wait has timed out, still counts. The server answers one connection's requests in order, so the oldest
/// waiting request is the one that a reply answers.
template <class Request>
class Asked {
public:
    void push(Request request) { waiting_.push_back(std::move(request)); }
    /// The oldest request still unanswered, taken off; empty when none waits.
    std::optional<Request> take() {
        if (waiting_.empty()) return std::nullopt;
        std::optional<Request> oldest(std::move(waiting_.front()));
        waiting_.pop_front();
        return oldest;
    }
    /// A new session answers nothing asked in the last.
    void clear() { waiting_.clear(); }

private:
    std::deque<Request> waiting_;
};

}  // namespace game
