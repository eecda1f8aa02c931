#pragma once

#include <fmt/format.h>

#include "shell/Locallanguage.h"

namespace game {

/// The text of `key`, a caption that ends in a colon, followed by its value: "Owned: 12". A full-width colon holds
/// its own space, as Chinese writes it: "擁有：12".
template <class Value>
std::string captioned(std::string_view key, const Value& value) {
    const std::string caption = tr(key);
    const bool fullWidth = caption.ends_with("：");
    return fullWidth ? fmt::format("{}{}", caption, value) : fmt::format("{} {}", caption, value);
}

}  // namespace game
