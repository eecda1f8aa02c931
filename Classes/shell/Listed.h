#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "shell/Locallanguage.h"

namespace game {

/// What goes between the items of a list in the present language: ", " or the enumeration comma "、" of Chinese.
inline std::string_view listSeparator() {
    return Locallanguage::share().isChinese() ? "、" : ", ";
}

/// Words that must not wrap apart: each space becomes a no-break space.
inline std::string unbroken(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text) joined += c == ' ' ? std::string_view("\u00A0") : std::string_view(&c, 1);
    return joined;
}

/// An award's name and its count, kept on one line: "Honour Medal x5".
inline std::string namedCount(std::string_view name, long long amount) {
    return unbroken(fmt::format("{} x{}", name, amount));
}

}  // namespace game
