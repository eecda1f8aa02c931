/*
 * Converts numbers, times and amounts to display text and reads them back from loose input. The
 * detail functions do the work behind myConvert, and the splitting functions build on it, so
 * malformed numbers end as 0 instead of an error. Most functions look at a view of the text and
 * move its start forward, copying only the result.
 */
#include "shell/rules/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "net/rules/CBase64.h"

namespace game {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// A text made up wholly of `characters` gives npos, which is cut to the size because substr throws
// on a start past the end. The result is then empty.
std::string_view skipLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

}  // namespace

std::string detail::firstWord(std::string_view text) {
    text = skipLeading(text, kBlanks);
    return std::string(text.substr(0, text.find_first_of(kBlanks)));
}

std::string detail::realToText(double value) {
    return fmt::format("{:.15g}", value);
}

// Widened to double and written with 15 digits, 0.3f would come out as 0.300000011920929, hence
// the 7 digits here.
std::string detail::realToText(float value) {
    return fmt::format("{:.7g}", value);
}

// Blanks and a plus sign are removed first because from_chars accepts neither. Whole numbers take
// their own path, as a double cannot hold every 64-bit integer exactly.
engine::Json detail::leadingNumber(std::string_view text, bool whole) {
    text = skipLeading(text, kBlanks);
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    if (whole) {
        std::int64_t integer = 0;
        const bool overflows = std::from_chars(text.data(), end, integer).ec == std::errc::result_out_of_range;
        // On overflow from_chars leaves `integer` at 0, so the sign in the text picks the limit.
        // Text without a number also leaves 0, which is then the result.
        return overflows ? (text.starts_with('-') ? INT64_MIN : INT64_MAX) : integer;
    }
    double real = 0;
    std::from_chars(text.data(), end, real);
    // from_chars also reads "inf" and "nan", and both become 0 here. A real out of range leaves
    // `real` at its starting 0.
    return std::isfinite(real) ? real : 0.0;
}

std::vector<std::string> stringToStringVector(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    // Delimiters are skipped before each piece, so runs of them yield no empty pieces: "1--2"
    // split at "-" gives "1" and "2".
    for (text = skipLeading(text, delimiters); !text.empty(); text = skipLeading(text, delimiters)) {
        pieces.emplace_back(text.substr(0, text.find_first_of(delimiters)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::vector<int> stringToIntVector(std::string_view text, std::string_view delimiters) {
    std::vector<int> numbers;
    for (const auto& piece : stringToStringVector(text, delimiters)) numbers.push_back(myConvert<int>(piece));
    return numbers;
}

std::string fill(std::string_view text, Placeholders values) {
    std::string filled;
    for (auto close = text.find(']'); close != kNowhere; close = text.find(']')) {
        // The nearest "[" before the "]" opens the name, so a stray bracket earlier in the text
        // does no harm: in "a [ b [name]" only "[name]" is filled.
        const auto open = text.rfind('[', close);
        const auto name = open == kNowhere ? std::string_view() : text.substr(open + 1, close - open - 1);
        const auto* value = std::ranges::find(values, name, &Placeholder::name);
        // A "]" without a "[", an empty name and an unknown name all copy the text through the
        // bracket unchanged.
        if (name.empty() || value == values.end()) {
            filled += text.substr(0, close + 1);
        } else {
            filled.append(text.substr(0, open)).append(value->value);
        }
        // The search goes on behind the bracket in the source text, so the inserted value is not
        // scanned.
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

namespace GeneralMethod {

std::string translateSecondsToDate(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours / 24 != 0) return fmt::format("{}d{}h", hours / 24, hours % 24);
    if (hours != 0) return fmt::format("{}h{}m", hours, minutes);
    if (minutes != 0) return fmt::format("{}m{}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

std::string getCurrentTime(bool withDate) {
    const std::tm now = engine::Clock::localTime();
    if (!withDate) return fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                       now.tm_min, now.tm_sec);
}

std::string changeFloatToString(std::int64_t amount) {
    constexpr std::size_t kDigitsShown = 3;
    // Thousands, millions, billions, trillions, quadrillions and quintillions, which hold 2^63.
    constexpr std::array<std::string_view, 6> kSuffixes{"K", "M", "B", "T", "Qa", "Qi"};

    const std::string digits = amountText(amount);
    if (digits.size() <= kDigitsShown) return digits;
    // Counts the groups of three digits to cut off. 1234567 has 7 digits, so 2 groups go, "1"
    // stays, ".23" fills it up to three digits and suffix 2 gives "1.23M". The largest amount has
    // 19 digits and 6 groups, which is the last suffix.
    const std::size_t groups = (digits.size() - 1) / 3;
    std::string text = digits.substr(0, digits.size() - 3 * groups);
    if (text.size() < kDigitsShown) text += '.' + digits.substr(text.size(), kDigitsShown - text.size());
    return text.append(kSuffixes[groups - 1]);
}

std::string amountText(std::int64_t amount) {
    return std::to_string(std::max<std::int64_t>(amount, 0));
}

std::string CSreplace(std::string text, std::string_view placeholder, std::string_view value, int count) {
    // An empty placeholder would match at every position, and the loop would not end.
    if (placeholder.empty()) return text;
    int replaced = 0;
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // replaced again.
    for (auto at = text.find(placeholder); at != kNowhere; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
        if (++replaced == count) break;
    }
    return text;
}

std::string trim(std::string_view text) {
    text = skipLeading(text, " ");
    // When only spaces were given, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string splitString(std::string_view text, int from, int to) {
    const int length = engine::utf8::length(text);
    if (to > length) return std::string(text);
    if (to < 1) to = length;
    if (from > to) return {};
    // Positions count characters while substr counts bytes, so the skipped part is measured as a
    // prefix. For "abcde" from 2 to 4, the prefix "abcd" loses its first byte and gives "bcd".
    const auto skipped = engine::utf8::prefix(text, std::max(from, 1) - 1).size();
    return engine::utf8::prefix(text, to).substr(skipped);
}

std::optional<engine::Json> stringToDocument(std::string_view text) {
    const auto open = text.find('{');
    const auto close = text.rfind('}');
    // The last test catches a "}" that stands before the first "{", where the length below would
    // wrap around.
    if (open == kNowhere || close == kNowhere || close < open) return std::nullopt;
    return engine::Json::parse(text.substr(open, close - open + 1));
}

std::string myBase64Encode(std::string_view text) {
    return CBase64::Encode(text.substr(0, text.find('\0')));
}

std::string myBase64Decode(std::string_view base64) {
    const std::string bytes = CBase64::Decode(base64);
    return bytes.substr(0, bytes.find('\0'));
}

int myRandomNum(int count) {
    return engine::Random::shared().below(count);
}

}  // namespace GeneralMethod
}  // namespace game
