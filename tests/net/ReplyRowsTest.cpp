/*
 * Reads the rows of a reply's lists in slices and checks that none is lost, repeated or put under
 * the wrong list. The rows are numbered through all lists, so a row's number tells its expected
 * place. Further tests cover who owns the document: a reader may take it apart only when no other
 * copy of the reply is left.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "net/ReplyRows.h"

namespace game::test {
namespace {

using engine::Json;

/// A reply with `first` rows under "a", then `second` under "b", each row its own number.
Reply replyOf(int first, int second) {
    Json document{{"backCode", -1}, {"a", Json::array()}, {"b", Json::array()}, {"c", "no rows"}};
    for (int row = 0; row < first + second; ++row) document.edit(row < first ? "a" : "b").push(Json::array({row}));
    return Reply(document.dump());
}

/// Reads every slice, noting what each gave.
std::vector<std::vector<std::pair<int, std::size_t>>> slicesOf(ReplyRows& rows) {
    // A slice is added before each read, so a reader that gives nothing still shows up as one
    // empty slice.
    std::vector<std::vector<std::pair<int, std::size_t>>> slices;
    bool done = false;
    while (!done) {
        auto& slice = slices.emplace_back();
        done = rows.readSlice([&](const Json& row, std::size_t list) { slice.emplace_back(row[0].asInt(), list); });
    }
    return slices;
}

TEST(ReplyRows, ReadsTheListsInTurnASliceAtATime) {
    ReplyRows rows;
    // The second callback argument is the key's position in this list. "c" holds a string and
    // "missing" isn't there; they give no rows but keep their positions, so "b" is list 3.
    rows.start(replyOf(450, 10), {"a", "c", "missing", "b"});
    EXPECT_EQ(rows.rowCount(), 460U);

    const auto slices = slicesOf(rows);
    // 460 rows make slices of 200, 200 and 60.
    ASSERT_EQ(slices.size(), 3U);
    EXPECT_EQ(slices[0].size(), ReplyRows::kRowsPerSlice);
    EXPECT_EQ(slices[2].size(), 60U);
    int expected = 0;
    for (const auto& slice : slices) {
        for (const auto& [row, list] : slice) {
            EXPECT_EQ(row, expected);
            EXPECT_EQ(list, expected < 450 ? 0U : 3U) << row;
            ++expected;
        }
    }
    EXPECT_FALSE(rows.reading());
    EXPECT_TRUE(rows.readSlice([](const Json&, std::size_t) { FAIL() << "nothing is being read"; }));
}

TEST(ReplyRows, AShorterSliceReadsOnFromWhereItStopped) {
    ReplyRows rows;
    rows.start(replyOf(3, 250), {"a", "b"});
    std::vector<int> read;
    const auto note = [&](const Json& row, std::size_t) { read.push_back(row[0].asInt()); };
    // Five rows cross the border between the lists: three of "a", two of "b". Then come 200 more,
    // and the last 48 fit within the limit of 100.
    EXPECT_FALSE(rows.readSlice(note, 5));
    EXPECT_EQ(rows.rowsRead(), 5U);
    EXPECT_FALSE(rows.readSlice(note));
    EXPECT_EQ(rows.rowsRead(), 5 + ReplyRows::kRowsPerSlice);
    EXPECT_TRUE(rows.readSlice(note, 100));
    ASSERT_EQ(read.size(), 253U);
    for (int row = 0; row < 253; ++row) EXPECT_EQ(read[row], row);
}

TEST(ReplyRows, LeavesAReplyThatOthersHoldAsItWasAndTakesOneItHoldsAlone) {
    const Reply kept = replyOf(300, 0);
    ReplyRows shared;
    shared.start(kept, {"a"});
    slicesOf(shared);
    EXPECT_EQ(kept["a"].size(), 300);
    EXPECT_EQ(kept["a"][299][0].asInt(), 299);

    ReplyRows alone;
    alone.start(replyOf(300, 0), {"a"});
    // The document is taken over with the first slice, not by `start`, so the reply still counts
    // as shared here.
    EXPECT_TRUE(alone.shared());
    int sum = 0;
    EXPECT_FALSE(alone.readSlice([&](const Json& row, std::size_t) { sum += row[0].asInt(); }));
    EXPECT_FALSE(alone.shared());
    EXPECT_TRUE(alone.readSlice([&](const Json& row, std::size_t) { sum += row[0].asInt(); }));
    EXPECT_EQ(sum, 299 * 300 / 2);
}

TEST(ReplyRows, ANewReplyOrAStopGivesUpTheRowsLeft) {
    ReplyRows rows;
    rows.start(replyOf(500, 0), {"a"});
    rows.readSlice([](const Json&, std::size_t) {});
    // The first reply has 300 rows unread. They are dropped, and the counts begin again with the
    // new one.
    rows.start(replyOf(3, 0), {"a"});
    EXPECT_EQ(rows.rowCount(), 3U);
    EXPECT_EQ(rows.rowsRead(), 0U);
    rows.stop();
    EXPECT_FALSE(rows.reading());
}

TEST(Reply, GivesUpItsDocumentOnlyAsItsLastCopy) {
    Reply reply(R"({"backCode":-1,"list":[1,2]})");
    {
        const Reply copy = reply;
        // While the copy lives, nothing is given up and the copy stays readable. Once it is gone,
        // the same call succeeds and leaves `reply` empty.
        EXPECT_FALSE(reply.takeIfLast());
        EXPECT_TRUE(copy.ok());
    }
    const std::optional<Json> taken = reply.takeIfLast();
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)["list"].size(), 2);
    EXPECT_FALSE(reply.parsed());
    EXPECT_TRUE(reply.text().empty());
}

}  // namespace
}  // namespace game::test
