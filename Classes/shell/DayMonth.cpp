/*
 * Reorders a month and a day for the language, either from numbers or from the start of a server
 * text. The text is parsed strictly first, and anything doubtful comes back unchanged.
 */
#include "shell/DayMonth.h"

#include <cctype>

#include <fmt/format.h>

namespace game {
namespace {

/// Two digits at `at`, or -1.
int twoDigits(std::string_view text, std::size_t at) {
    if (text.size() < at + 2) return -1;
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    if (!digit(at) || !digit(at + 1)) return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

std::string dayMonth(int month, int day, LanguageType language) {
    switch (language) {
        case LanguageType::German: return fmt::format("{:02}.{:02}.", day, month);
        case LanguageType::Russian: return fmt::format("{:02}.{:02}", day, month);
        default: return fmt::format("{:02}/{:02}", month, day);
    }
}

std::string localDayMonth(std::string_view text, LanguageType language) {
    const int month = twoDigits(text, 0);
    const int day = twoDigits(text, 3);
    // `text[2]` is read only once both numbers are valid, which proves that the text has at least
    // five characters.
    const bool isDay = month >= 1 && month <= 12 && day >= 1 && day <= 31 && text[2] == '/';
    if (!isDay) return std::string(text);
    // A third digit, as in "12/291", means that this is no day.
    if (text.size() > 5 && std::isdigit(static_cast<unsigned char>(text[5]))) return std::string(text);
    return dayMonth(month, day, language) + std::string(text.substr(5));
}

}  // namespace game
