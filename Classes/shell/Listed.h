#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Utf8.h"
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

/// A text held together by `unbroken` as it was written, for records that are read rather than shown.
inline std::string asWritten(std::string_view shown) {
    std::string text = engine::utf8::withoutFormatCharacters(shown);
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    for (std::size_t at = text.find(kNoBreakSpace); at != std::string::npos; at = text.find(kNoBreakSpace, at + 1)) {
        text.replace(at, kNoBreakSpace.size(), " ");
    }
    return text;
}

/// An award's name and its count, kept on one line: "Honour Medal x5".
inline std::string namedCount(std::string_view name, long long amount) {
    return unbroken(fmt::format("{} x{}", name, amount));
}

}  // namespace game
