/*
 * Pins down the text helpers at their edges: countdowns, shortened amounts, conversions,
 * placeholders, cutting and the parsing of replies. Most tests run a table of inputs against exact
 * texts, so a change in rounding, clamping or scanning shows up at once. The helpers are called as
 * plain functions; the one piece of shared state is the engine's clock, which its test sets and
 * puts back.
 */
#include "shell/rules/Text.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/Clock.h"

namespace game {
namespace {

using namespace GeneralMethod;
using testing::ElementsAre;

TEST(Text, CountdownsShowTheirTwoLargestUnitsAndNeverRunBelowZero) {
    // 200000 seconds are 2 days and 27200 seconds, which hold 7 full hours; the smaller units are
    // dropped, not rounded. A unit of zero is still written when it is the second one, as in
    // "1m0s".
    const std::pair<int, const char*> cases[] = {
        {0, "0s"},       {59, "59s"},      {60, "1m0s"}, {3599, "59m59s"}, {3600, "1h0m"},
        {86400, "1d0h"}, {200000, "2d7h"}, {-1, "0s"},   {INT_MIN, "0s"},  {INT_MAX, "24855d3h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(translateSecondsToDate(seconds), text);
}

TEST(Text, AmountsAreCutToThreeDigits) {
    // Digits are cut, never rounded up: 1999 gives 1.99K, and 999'999 stays 999K instead of
    // turning into 1000K. Negative amounts count as 0.
    const std::pair<std::int64_t, const char*> cases[] = {{-5000, "0"},
                                                          {INT64_MIN, "0"},
                                                          {0, "0"},
                                                          {999, "999"},
                                                          {1000, "1.00K"},
                                                          {1999, "1.99K"},
                                                          {12345, "12.3K"},
                                                          {999'999, "999K"},
                                                          {1'000'000, "1.00M"},
                                                          {12'345'678, "12.3M"},
                                                          {123'456'789, "123M"},
                                                          {1'000'000'000, "1.00B"},
                                                          {5'678'900'000, "5.67B"},
                                                          {999'999'999'999'999, "999T"},
                                                          {1'234'567'890'123'456, "1.23Qa"},
                                                          {INT64_MAX, "9.22Qi"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(changeFloatToString(amount), text);
    // This form shares the floor at zero but writes large amounts out in full.
    EXPECT_EQ(amountText(-20000), "0");
    EXPECT_EQ(amountText(INT64_MAX), "9223372036854775807");
}

TEST(Text, TheClockIsPadded) {
    engine::Clock::useVirtualTime(1'425'719'100);
    EXPECT_EQ(getCurrentTime(true), "2015-03-07 09:05:00");
    EXPECT_EQ(getCurrentTime(false), "09:05");
    engine::Clock::useSystemTime();
}

TEST(Text, ConversionTakesWhatATextStartsWith) {
    // Reading stops at the first character that does not fit an int, so "1e3" gives 1. A text with
    // no leading number gives 0, and one too large stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {{" +12abc", 12}, {"-7.9", -7}, {"1e3", 1},
                                                 {"x1", 0},       {"", 0},      {"99999999999999999999", INT_MAX}};
    for (const auto& [text, number] : cases) EXPECT_EQ(myConvert<int>(text), number) << text;
    EXPECT_EQ(myConvert<std::int64_t>("5000000000"), 5'000'000'000);
    EXPECT_EQ(myConvert<double>("2.5e1 x"), 25);
    EXPECT_EQ(myConvert<double>("nan"), 0);
    EXPECT_EQ(myConvert<int>(-2.9f), -2);
    // As a double the sum is slightly more than 0.3; the text must not show that error.
    EXPECT_EQ(myConvert<std::string>(0.1 + 0.2), "0.3");
    EXPECT_EQ(myConvert<std::string>(0.3f * 100), "30");
    EXPECT_EQ(myConvert<std::string>("  two words"), "two");
}

TEST(Text, AValueIsNeverTakenForAPlaceholder) {
    // The name's value "[num]" lands inside the outer brackets and is not scanned again, so it
    // survives while the two real [num] become 3. A placeholder without a value stays as it is.
    EXPECT_EQ(fill("[[name]] has [num] of [num] [other] ][", {{"name", "[num]"}, {"num", 3}}),
              "[[num]] has 3 of 3 [other] ][");
    // Searching the inserted text again would find "[a]" in it each time and never end.
    EXPECT_EQ(CSreplace("[a][a]", "[a]", "[a][a]"), "[a][a][a][a]");
    EXPECT_EQ(CSreplace("[a][a][a]", "[a]", "x", 2), "xx[a]");
    EXPECT_EQ(CSreplace("text", "", "x"), "text");
}

TEST(Text, CuttingCountsCharacters) {
    // Positions count characters from 1 and include both ends, although each of these characters
    // takes three bytes in UTF-8.
    EXPECT_EQ(splitString("一二三四五", 2, 4), "二三四");
    // An end past the text returns the whole of it, first character included, whereas an end of 0
    // below reads from the start position to the last character.
    EXPECT_EQ(splitString("一二三", 2, 26), "一二三");
    EXPECT_EQ(splitString("一二三", 2, 0), "二三");
    EXPECT_EQ(splitString("abc", 3, 2), "");
    // Spaces alone are trimmed; the tab and the line break stay.
    EXPECT_EQ(trim("  \ta b\n "), "\ta b\n");
    EXPECT_EQ(trim("   "), "");
    // Either character separates, so "-15" yields 15. Empty pieces are skipped, but "x" counts as
    // 0.
    EXPECT_THAT(stringToIntVector("_4__x-15_", "_-"), ElementsAre(4, 0, 15));
}

TEST(Text, AReplyIsTheSpanBetweenItsOuterBraces) {
    EXPECT_EQ(stringToDocument(R"(junk{"a":{"b":1}} more)").value()["a"]["b"].asInt(), 1);
    for (const char* text : {"", "[1]", "}{", "{", "{broken}"}) EXPECT_FALSE(stringToDocument(text)) << text;
    EXPECT_EQ(myBase64Decode(myBase64Encode("僵尸")), "僵尸");
    EXPECT_EQ(myBase64Decode("YQBi"), "a");
}

}  // namespace
}  // namespace game
