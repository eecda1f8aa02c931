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

/// A text that must not wrap inside: spaces become no-break spaces, and a word joiner holds each pair of
/// characters together, since Chinese may otherwise wrap between any two.
inline std::string unbroken(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    constexpr std::string_view kWordJoiner = "\u2060";
    const auto startsCharacter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::string joined;
    joined.reserve(2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && startsCharacter(text[i])) joined += kWordJoiner;
        if (text[i] == ' ') {
            joined += kNoBreakSpace;
        } else {
            joined += text[i];
        }
    }
    return joined;
}

/// An award's name and its count, kept on one line: "Honour Medal x5".
inline std::string namedCount(std::string_view name, long long amount) {
    return unbroken(fmt::format("{} x{}", name, amount));
}

}  // namespace game
