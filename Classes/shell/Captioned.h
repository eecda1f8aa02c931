#pragma once

#include <fmt/format.h>

#include "shell/Locallanguage.h"

namespace game {

/// The text of `key`, a caption that ends in a colon, followed by its value: "Owned: 12".
template <class Value>
std::string captioned(std::string_view key, const Value& value) {
    return fmt::format("{} {}", tr(key), value);
}

}  // namespace game
