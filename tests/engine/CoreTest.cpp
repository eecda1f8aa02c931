/*
 * Checks the engine's basic building blocks on plain values, without a scene or a window: boxes,
 * JSON, UTF-8, MD5, random numbers and timers. Most tests probe the edges, such as empty boxes,
 * malformed text, numbers out of range and callbacks that change the scheduler running them. Time
 * in the scheduler tests is whatever is passed to update, so they don't depend on a clock.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Md5.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(GeometryTest, BoxesShareAndHoldEachOther) {
    const Rect a{{0, 0}, {10, 10}};
    struct Case {
        Rect b;
        Rect shared;
        Rect both;
    };
    // Boxes apart share a box of size zero, not of negative size, while the united box spans the
    // gap: (0, 0) to (21, 21) in the last case.
    const Case cases[] = {
        {{{5, 5}, {10, 10}}, {{5, 5}, {5, 5}}, {{0, 0}, {15, 15}}},
        {{{2, 3}, {4, 4}}, {{2, 3}, {4, 4}}, a},
        {{{10, 0}, {5, 5}}, {{10, 0}, {}}, {{0, 0}, {15, 10}}},  // touching shares nothing
        {{{20, 20}, {1, 1}}, {{20, 20}, {}}, {{0, 0}, {21, 21}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.intersection(c.b), c.shared);
        // With the operands swapped only the area is compared, which leaves open where an empty
        // result lies.
        EXPECT_EQ(c.b.intersection(a).area(), c.shared.area());
        EXPECT_EQ(a.united(c.b), c.both);
    }
    EXPECT_TRUE(Rect{}.isEmpty());
    // A negative width counts as empty; multiplied out, the area would be -12.
    EXPECT_EQ((Rect{{0, 0}, {-3, 4}}.area()), 0);
}

TEST(JsonTest, TextSurvivesARoundTrip) {
    // The keys are out of alphabetical order, so their order must be kept. 9007199254740993 is
    // 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one.
    const std::string text = R"({"b":[1,-2,0.1,true,null],"a":"僵尸\n\"\u0000","big":9007199254740993,"e":{}})";
    EXPECT_EQ(Json::parse(text).value().dump(), text);
    EXPECT_EQ(Json::parse("0.30000000000000004")->asDouble(), 0.1 + 0.2);
    EXPECT_EQ(Json::parse("[-1.5e3]").value()[0].asDouble(), -1500);
    // A byte order mark and spaces around the value are skipped.
    EXPECT_EQ(Json::parse("\xEF\xBB\xBF 7 ")->asInt(), 7);
}

TEST(JsonTest, RefusesAnythingButOneWholeValue) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)));
    // The s suffix keeps the zero byte and the x behind it; a plain literal would be cut to the
    // valid "{}". The 200000 brackets must be refused without the parser running out of stack.
    for (const std::string& text : {""s, "{"s, "[1,]"s, "{} {}"s, "{}\0x"s, "{\"a\"}"s, "1e999"s, "nan"s, "[1:2]"s,
                                    nested(Json::kMaxDepth + 1), nested(200000)}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

TEST(JsonTest, ReadingNeverFails) {
    const Json document{{"text", " 12.5kg"}, {"word", "inf"}, {"huge", 1e300}, {"list", Json::array({4})}};
    // Looking up a missing key or index gives a value that can be looked into further, and the
    // fallback comes out at the end.
    EXPECT_EQ(document["none"][3]["deeper"].asInt(-1), -1);
    EXPECT_EQ(document["list"][-1].asString("-"), "-");
    // Text is read as far as it is a number: " 12.5kg" gives 12.5, cut to 12 for an int. "inf"
    // doesn't count as a number, so the fallback is used.
    EXPECT_EQ(document["text"].asInt(), 12);
    EXPECT_EQ(document["text"].asDouble(), 12.5);
    EXPECT_EQ(document["word"].asDouble(3), 3);
    // Numbers too large for the type stop at its limit.
    EXPECT_EQ(document["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(document["huge"].asFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(Json("-99999999999999999999").asInt(), std::numeric_limits<int>::min());
    // Both bounds belong to the range. Outside it, or for a missing value, the result is empty; a
    // missing value is not taken for 0, though 0 would be in range.
    EXPECT_EQ(document["list"][0].asIntIn(1, 4), 4);
    EXPECT_FALSE(document["list"][0].asIntIn(1, 3));
    EXPECT_FALSE(document["none"].asIntIn(0, 3));
}

TEST(JsonTest, CanBeReplacedByItsOwnPart) {
    Json document{{"inner", Json{{"b", 2}, {"a", 1}}}};
    // The source lies inside the document being changed, so it must not be lost or altered halfway
    // through.
    document.merge(document["inner"]);
    EXPECT_EQ(document["a"].asInt(), 1);
    document = document["inner"];
    // Equality ignores the order of keys and the difference between 1 and 1.0.
    EXPECT_EQ(document, (Json{{"a", 1.0}, {"b", 2}}));
}

TEST(Utf8Test, CountsCharactersAndRepairsEachBadByte) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(utf8::length("aЖ僵🧟"), 4);
    EXPECT_EQ(utf8::prefix("aЖ僵🧟", 3), "aЖ僵");
    EXPECT_EQ(utf8::repaired("aЖ僵🧟"), "aЖ僵🧟");
    // Cut short, overlong, a surrogate, beyond Unicode.
    for (const std::string bad : {"\xE5\x83", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each bad byte becomes a replacement character of its own, so the two bytes of "\xE5\x83"
        // give two, and decoding goes on with the z.
        EXPECT_EQ(utf8::decode(bad + "z"), std::u32string(bad.size(), U'\uFFFD') + U'z');
    }
}

TEST(Utf8Test, DropsTheFormatCharactersThatReorderOrHideText) {
    // Joiners are kept because they shape what is seen: without them a family emoji falls apart
    // and Persian letters join differently.
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"plain Жук 僵尸", "plain Жук 僵尸"},
        {"\u202Egnp.exe", "gnp.exe"},                              // right-to-left override
        {"a\u2066b\u2067c\u2068d\u2069", "abcd"},                  // isolates
        {"\u200Fx\u200E\u061Cy", "xy"},                            // marks
        {"\u202Ax\u202By\u202C", "xy"},                            // embeddings and their end
        {"\uFEFFz\u200B\u2060\u00AD", "z"},                        // byte order mark, zero widths, soft hyphen
        {"🏴\U000E0067\U000E0062\U000E007F", "🏴"},            // tags
        {"👨\u200D👩\u200D👧 ک\u200Cی", "👨\u200D👩\u200D👧 ک\u200Cی"},  // joiners stay
        {"\xFF\u202E", "\uFFFD"},                                  // repaired too
        {"\u2069\u202F\u00A0", "\u202F\u00A0"},                    // spaces are no format characters
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(utf8::withoutFormatCharacters(text), shown) << text;
}

TEST(Md5Test, GivesTheStandardDigest) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RandomTest, CoversExactlyItsRange) {
    Random random(1);
    std::set<int> seen;
    // With five possible values, 200 draws practically cannot miss one, and the fixed seed makes
    // each run the same.
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.between(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(random.below(0), 0);
}

TEST(SchedulerTest, ARepeatingTimerKeepsItsPhaseAndDropsMissedPeriods) {
    Scheduler scheduler;
    const Owner owner;
    int ticks = 0;
    scheduler.every(owner, 1, [&] { ++ticks; });
    // The sixtieths are rounded floats; summed over a minute, their error must not cost a tick.
    for (int frame = 0; frame < 3600; ++frame) scheduler.update(1.0f / 60);
    EXPECT_EQ(ticks, 60);
    // This passes the ticks due at 61 to 65 s, which give a single call. The next is due at 66 s,
    // on the old beat, not a full second after this update.
    scheduler.update(5.5f);
    EXPECT_EQ(ticks, 61);
    scheduler.update(0.5f);
    EXPECT_EQ(ticks, 62);
}

TEST(SchedulerTest, CallbacksMayAddAndRevokeTimers) {
    Scheduler scheduler;
    Owner kept;
    Owner revoked;
    std::string events;
    // Both timers are due in the same update, yet the first revokes the owner of the second, so
    // "b" never appears. The hundred timers added here have no delay but wait for the next update;
    // otherwise a callback adding itself again would never let update finish.
    scheduler.after(kept, 0, [&] {
        revoked.revoke();
        for (int count = 0; count < 100; ++count) scheduler.after(kept, 0, [&] { events += '.'; });
        events += 'a';
    });
    scheduler.after(revoked, 0, [&] { events += 'b'; });
    scheduler.update(1);
    EXPECT_EQ(events, "a");
    scheduler.update(1);
    EXPECT_EQ(events, "a" + std::string(100, '.'));
}

}  // namespace
}  // namespace engine
