#include "tests/driver/Mutation.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/Json.h"

namespace driver {
namespace {

using engine::Json;
using engine::Random;
using namespace std::string_view_literals;
using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

/// Well within what an envelope may hold, yet long enough for a list of thousands of rows.
constexpr std::size_t kLongestDocument = 4 << 20;
constexpr int kLongArray = 40;
/// Now and then a list grows to this many rows, as a long chat record or a big alliance's roster does.
constexpr int kManyRows = 5000;
constexpr double kManyRowsShare = 0.03;
constexpr int kLongText = 1500;
constexpr double kCutShare = 0.03;
constexpr double kManyFaultsShare = 0.4;
constexpr double kFaultDensity = 0.25;

constexpr std::int64_t kAwkwardNumbers[] = {0,     -1,         -2,         1,           2,           7,
                                            100,   65536,      -65536,     2000000000,  -2000000000, Int::max(),
                                            99999, Int::min(), Int::max(), Long::max(), Long::min(), 1LL << 32};
constexpr std::string_view kAwkwardTexts[] = {"",
                                              " ",
                                              "\xFF\xFE\xC0",
                                              "ab\xE4\xB8",
                                              "\xED\xA0\x80",
                                              "a\0b"sv,
                                              "%s%n%d{}{0}",
                                              "../../x",
                                              "_",
                                              "__|,,;:",
                                              "-1_-1_-1",
                                              "\n\n\n",
                                              "<b>&",
                                              "🧟‍♀️ \u05D0\u05D1 僵尸",
                                              "99999999999999999999",
                                              "{\"a\":",
                                              "[[]]"};

template <class Range>
auto pick(const Range& choices, Random& random) {
    return choices[random.below(static_cast<int>(std::size(choices)))];
}

/// Wraps without copying what is inside, which would take time in the square of the depth.
Json nested(Json value, int depth) {
    while (depth-- > 0) {
        Json outer = Json::array();
        outer.push(std::move(value));
        value = std::move(outer);
    }
    return value;
}

Json ofAnotherType(const Json& value, Random& random) {
    // Only the one picked is made: the deep ones and a copy of a long list take a while.
    using Make = Json (*)(const Json&);
    constexpr Make kOthers[] = {[](const Json&) { return Json(); },
                                [](const Json&) { return Json(true); },
                                [](const Json&) { return Json(-0.5); },
                                [](const Json&) { return Json(1e300); },
                                [](const Json&) { return Json("text"); },
                                [](const Json&) { return Json::array(); },
                                [](const Json&) { return Json::object(); },
                                [](const Json& value) { return nested(value, 1); },
                                [](const Json&) { return nested(1, Json::kMaxDepth / 2); },
                                [](const Json&) { return nested(1, Json::kMaxDepth * 4); }};
    return pick(kOthers, random)(value);
}

Json resized(const Json& array, Random& random) {
    const int sizes[] = {0, 1, array.size() - 1, array.size() / 2, array.size() + 1, array.size() + kLongArray};
    const int size = array.size() > 0 && random.chance(kManyRowsShare) ? kManyRows : pick(sizes, random);
    Json result = Json::array();
    for (int index = 0; index < size; ++index) {
        result.push(array[index % std::max(array.size(), 1)]);
    }
    return result;
}

/// Many texts are records in their own right, such as "Goods_1_2": this spoils one of their numbers.
std::optional<std::string> withAwkwardNumber(std::string text, Random& random) {
    constexpr std::string_view kDigits = "0123456789";
    auto start = text.find_first_of(kDigits, random.below(static_cast<int>(text.size())));
    if (start == text.npos) return std::nullopt;
    while (start > 0 && kDigits.find(text[start - 1]) != kDigits.npos) --start;
    const auto end = std::min(text.find_first_not_of(kDigits, start), text.size());
    return text.replace(start, end - start, std::to_string(pick(kAwkwardNumbers, random)));
}

std::string spoiledText(const std::string& text, Random& random) {
    const Json inner = Json::parse(text).value_or(Json());
    if (inner.size() > 0 && random.chance(0.9)) return mutate(text, random);
    if (random.chance(0.15)) return text.substr(0, random.below(static_cast<int>(text.size())));
    const auto renumbered = random.chance(0.7) ? withAwkwardNumber(text, random) : std::nullopt;
    return renumbered ? *renumbered : awkwardText(random);
}

/// Empty for a value that goes missing.
std::optional<Json> spoiled(const Json& value, Random& random) {
    if (random.chance(0.12)) return std::nullopt;
    if (random.chance(0.18)) return ofAnotherType(value, random);
    if (value.isArray()) return resized(value, random);
    if (value.isString()) return spoiledText(value.asString(), random);
    return pick(kAwkwardNumbers, random);
}

/// A copy of a container with each part put through `change`, which is also given its index and may drop it.
template <class Change>
Json rebuilt(const Json& container, Random& random, Change change) {
    Json result = container.isArray() ? Json::array() : Json::object();
    int index = 0;
    for (const Json& item : container.items()) {
        if (auto changed = change(item, index++)) result.push(std::move(*changed));
    }
    for (const Json::Member& member : container.members()) {
        auto changed = change(member.value, index++);
        if (!changed) continue;
        // Keys carry numbers too: an award is {"Goods_1_2": 5}.
        const bool rename = *changed != member.value && random.chance(0.15);
        result.set(rename ? withAwkwardNumber(member.key, random).value_or(member.key) : member.key, *changed);
    }
    return result;
}

/// Walks down at random, so that a lone member is hit as often as a long list.
Json withOneFault(const Json& container, Random& random) {
    const int victim = random.below(container.size());
    return rebuilt(container, random, [&](const Json& part, int index) -> std::optional<Json> {
        if (index != victim) return part;
        return part.size() > 0 && random.chance(0.8) ? withOneFault(part, random) : spoiled(part, random);
    });
}

Json withManyFaults(const Json& container, Random& random) {
    return rebuilt(container, random, [&](const Json& part, int) -> std::optional<Json> {
        if (part.size() > 0)
            return random.chance(kFaultDensity / 4) ? spoiled(part, random) : withManyFaults(part, random);
        return random.chance(kFaultDensity) ? spoiled(part, random) : part;
    });
}

}  // namespace

std::string mutate(std::string_view document, Random& random) {
    const Json sound = Json::parse(document).value_or(Json());
    if (sound.size() == 0 || random.chance(kCutShare)) {
        return std::string(document.substr(0, random.below(static_cast<int>(document.size()))));
    }
    while (true) {
        Json mutant = random.chance(kManyFaultsShare) ? withManyFaults(sound, random) : withOneFault(sound, random);
        // A refusal is seldom read any further.
        if (sound.size() > 1 && sound.has("backCode") && random.chance(0.8)) mutant.set("backCode", sound["backCode"]);
        if (mutant != sound) return mutant.dump().substr(0, kLongestDocument);
    }
}

std::string awkwardText(Random& random) {
    return random.chance(0.05) ? std::string(kLongText, 'W') : std::string(pick(kAwkwardTexts, random));
}

}  // namespace driver
