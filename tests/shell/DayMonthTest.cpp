#include "shell/DayMonth.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum LanguageType;

TEST(DayMonth, EachLanguageWritesTheDayInItsOwnOrder) {
    const std::tuple<LanguageType, const char*, const char*> cases[] = {{English, "12/29", "01/05 10:00"},
                                                                        {SimplifiedChinese, "12/29", "01/05 10:00"},
                                                                        {TraditionalChinese, "12/29", "01/05 10:00"},
                                                                        {German, "29.12.", "05.01. 10:00"},
                                                                        {Russian, "29.12", "05.01 10:00"}};
    for (const auto& [language, day, withTime] : cases) {
        EXPECT_EQ(localDayMonth("12/29", language), day);
        EXPECT_EQ(localDayMonth("01/05 10:00", language), withTime);
    }
}

TEST(DayMonth, WhatIsNoDayIsLeftAsItIs) {
    for (const char* text : {"", "1/5", "13/01", "12/32", "00/10", "12-29", "12/295", "ab/cd", "Always"})
        EXPECT_EQ(localDayMonth(text, German), text);
}

}  // namespace
}  // namespace game
