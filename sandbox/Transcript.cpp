/*
 * Looks up a scripted answer for a request, notes the request in a bounded queue and hands the
 * answer out once.
 */
#include "sandbox/Transcript.h"

#include <algorithm>

namespace sandbox {

std::optional<Transcript::Answer> Transcript::record(Request request) {
    // The search comes first because the push below moves the request's strings away.
    const auto found = std::find_if(answers_.begin(), answers_.end(),
                                    [&](const Answer& answer) { return request.goesBy(answer.name); });
    if (kept_ > 0) {
        if (requests_.size() >= kept_) requests_.pop_front();
        requests_.push_back(std::move(request));
    }
    if (found == answers_.end()) return std::nullopt;
    Answer answer = std::move(*found);
    answers_.erase(found);
    return answer;
}

}  // namespace sandbox
