#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

/// Values to texts and back. Nothing here fails: a text that holds no number reads as 0.
namespace game {

/// Converts between numbers and texts. A real is written with at most 15 significant digits, a text reads as the number
/// that it starts with, and a text result is the first word. Integer results saturate at their type's limits.
template <class To, class From>
To myConvert(const From& value);

/// The non-empty pieces of `text` between any of the characters of `delimiters`.
std::vector<std::string> stringToStringVector(std::string_view text, std::string_view delimiters);
/// The same pieces, each as the number that it starts with.
std::vector<int> stringToIntVector(std::string_view text, std::string_view delimiters);

/// What takes the place of "[name]" in a text.
struct Placeholder {
    Placeholder(std::string_view key, std::string_view text) : name(key), value(text) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Placeholder(std::string_view key, Number number)
        : name(key), value(myConvert<std::string>(number)) {}

    std::string_view name;
    std::string value;
};
using Placeholders = std::initializer_list<Placeholder>;

/// Fills every placeholder in one pass, so that a value is never taken for a placeholder. Other brackets stay.
///
///     fill("[name] reached level [level]", {{"name", name}, {"level", 3}})
std::string fill(std::string_view text, Placeholders values);

namespace GeneralMethod {

/// A countdown in its two largest units: "2d7h", "2h1m", "1m0s", "59s". Time that has run out, or a negative time from
/// a server, is "0s".
std::string translateSecondsToDate(int seconds);
/// The device's time as "2015-03-07 09:05:00", or "09:05".
std::string getCurrentTime(bool withDate);
/// An amount cut, never rounded, to three digits: "999", "1.23K", "12.3M", "456B", and on by thousands up to "9.22Qi"
/// at the largest. A negative amount, which only a faulty server sends, is "0"; what is stored keeps its value.
std::string changeFloatToString(std::int64_t amount);
/// An amount in whole digits, as the HUD shows gems: never negative, for the same reason.
std::string amountText(std::int64_t amount);

/// `text` with the first `count` matches of `placeholder` replaced; all of them when `count` is not positive.
[[nodiscard]] std::string CSreplace(std::string text, std::string_view placeholder, std::string_view value,
                                    int count = -1);
/// Without leading and trailing spaces; tabs and line breaks stay.
[[nodiscard]] std::string trim(std::string_view text);
/// The characters `from` to `to`, counted from 1. A `to` below 1 is the last; a text shorter than `to` is given whole.
std::string splitString(std::string_view text, int from, int to);

/// The object between the first "{" and the last "}" of a reply.
std::optional<engine::Json> stringToDocument(std::string_view text);

std::string myBase64Encode(std::string_view text);
/// The decoded text up to its first zero byte; empty when it cannot be decoded.
std::string myBase64Decode(std::string_view base64);

/// 0 to `count` - 1.
int myRandomNum(int count);

}  // namespace GeneralMethod

namespace detail {
std::string firstWord(std::string_view text);
std::string realToText(double value);
/// The same digits that the float was written with: 0.3f is "0.3".
std::string realToText(float value);
engine::Json leadingNumber(std::string_view text, bool whole);
}  // namespace detail

template <class To, class From>
To myConvert(const From& value) {
    constexpr bool kFromNumber = std::is_arithmetic_v<From>;
    if constexpr (std::same_as<To, std::string>) {
        if constexpr (!kFromNumber) return detail::firstWord(value);
        if constexpr (std::integral<From>) return std::to_string(value);
        if constexpr (std::floating_point<From>) return detail::realToText(value);
    } else {
        engine::Json number;
        if constexpr (kFromNumber) {
            number = value;
        } else {
            number = detail::leadingNumber(value, std::integral<To>);
        }
        if constexpr (std::floating_point<To>) return static_cast<To>(number.asDouble());
        if constexpr (std::same_as<To, int>) return number.asInt();
        return static_cast<To>(number.asInt64());
    }
}

}  // namespace game
