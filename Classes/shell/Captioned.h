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

/// A name without a colon and its value, joined by the colon of the language: "Title: Sergeant", "稱號：中士".
template <class Value>
std::string withColon(std::string_view name, const Value& value) {
    const bool fullWidth = Locallanguage::share().isChinese();
    return fullWidth ? fmt::format("{}：{}", name, value) : fmt::format("{}: {}", name, value);
}

/// A name as a caption, followed by the colon of the language: "Cure all:", "全部治癒：".
inline std::string withColon(std::string_view name) {
    return std::string(name) + (Locallanguage::share().isChinese() ? "：" : ":");
}

}  // namespace game
