#pragma once

#include <string>
#include <string_view>

#include "shell/Locallanguage.h"

namespace game {

/// A day of the year as the language writes it: "12/29" in English and Chinese, "29.12." in German, "29.12" in
/// Russian. Out-of-range numbers are written as they are.
std::string dayMonth(int month, int day, LanguageType language = Locallanguage::share().localizedType);

/// The server writes days as "MM/DD", sometimes followed by a time ("12/29 10:05"). Gives the day in the language's
/// order with the rest unchanged; a text that does not begin with such a day is returned as it is.
std::string localDayMonth(std::string_view text, LanguageType language = Locallanguage::share().localizedType);

}  // namespace game
