#pragma once

#include <functional>

namespace engine {

/// Calls a callback, if there is one. It runs as a copy, so it may replace or clear the original.
template <class Signature, class... Arguments>
void notify(std::function<Signature> callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace engine
