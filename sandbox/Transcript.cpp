#include "sandbox/Transcript.h"

#include <algorithm>

namespace sandbox {

std::optional<Transcript::Answer> Transcript::record(Request request) {
    const Request& noted = requests_.emplace_back(std::move(request));
    const auto found =
        std::find_if(answers_.begin(), answers_.end(), [&](const Answer& answer) { return noted.goesBy(answer.name); });
    if (found == answers_.end()) return std::nullopt;
    Answer answer = std::move(*found);
    answers_.erase(found);
    return answer;
}

}  // namespace sandbox
