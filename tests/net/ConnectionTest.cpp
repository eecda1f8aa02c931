/*
 * Tests a Connection against a loopback peer over real sockets: cutting the stream into envelopes,
 * order, size limits, dialling, pacing, keep-alive and shutdown. What arrives is handed out by
 * takeNews(), along with the state and any refusals, and the tests poll it until they have what
 * they expect. The backlog behind it is also tested alone, without a socket. Several tests depend
 * on real time, so their limits leave room for a slow machine.
 */
#include "net/Connection.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/Clock.h"
#include "tests/support/LoopbackPeer.h"

namespace game::test {
namespace {

using namespace std::chrono_literals;

// The peer is declared first because the connection needs its port, and it is destroyed last. The
// connection is optional so that a test can replace it or end it early.
class ConnectionTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.accept()); }
    // Needed after a test that switched to virtual time, so that the next one runs on the real
    // clock again.
    void TearDown() override { engine::Clock::useSystemTime(); }

    /// Collects arrivals until there are `count` of them and the connection is in `state`.
    bool awaitNews(size_t count, Connection::State state = Connection::State::Open) {
        // takeNews() hands each arrival out once, so they are gathered over the polls. The count
        // must match exactly: one envelope too many and the wait fails.
        return eventually([&] {
            const Connection::News news = connection->takeNews();
            arrived.insert(arrived.end(), news.arrived.begin(), news.arrived.end());
            return arrived.size() == count && news.state == state;
        });
    }

    LoopbackPeer peer;
    std::optional<Connection> connection{std::in_place, LoopbackPeer::kHost, peer.port()};
    std::vector<Envelope> arrived;
};

TEST_F(ConnectionTest, ReassemblesEnvelopesThatTrickleInByteByByte) {
    // Line breaks and loose braces between the envelopes must be skipped. The short sleep makes it
    // likely that each byte arrives alone.
    for (const char byte : "\r\n" + replyWire("a", "first") + " junk} {junk} " + replyWire("b", "second")) {
        peer.write({&byte, 1});
        std::this_thread::sleep_for(100us);
    }
    ASSERT_TRUE(awaitNews(2));
    EXPECT_EQ(arrived, (std::vector<Envelope>{{"cmd=>a", "first"}, {"cmd=>b", "second"}}));
}

TEST_F(ConnectionTest, TakesABurstFarLongerThanItsLimitInOrder) {
    constexpr size_t kCount = 5000;
    std::string burst;
    // Each envelope carries its number, so a lost, repeated or swapped one shows.
    for (size_t i = 0; i < kCount; ++i) burst += replyWire("n", std::to_string(i));
    peer.write(burst);
    ASSERT_TRUE(awaitNews(kCount));
    for (size_t i = 0; i < kCount; ++i) ASSERT_EQ(arrived[i].text, std::to_string(i));
}

TEST_F(ConnectionTest, TakesALongReplyAndRefusesOneTooLongWithoutBreaking) {
    const std::string rows(Envelope::kMaxReplyBytes / 2, 'r');
    // The reply in the middle is over the limit by itself. It must be refused by name, and the
    // reader has to find its end again to deliver the one behind it.
    peer.write(replyWire("long", rows) + R"({"0":"cmd=>huge","data":")" + std::string(Envelope::kMaxReplyBytes, 'x') +
               "\"}" + replyWire("after", "kept"));
    std::vector<EnvelopeReader::Refusal> refused;
    ASSERT_TRUE(eventually([&] {
        Connection::News news = connection->takeNews();
        for (Envelope& envelope : news.arrived) arrived.push_back(std::move(envelope));
        // Refusals are handed out with the arrivals, so they are collected in the same polls or
        // they would be lost.
        refused.insert(refused.end(), news.refused.begin(), news.refused.end());
        return arrived.size() == 2;
    }));
    EXPECT_EQ(arrived[0].text, rows);
    EXPECT_EQ(arrived[1], (Envelope{"cmd=>after", "kept"}));
    EXPECT_EQ(refused, (std::vector<EnvelopeReader::Refusal>{{"cmd=>huge"}}));
    EXPECT_EQ(connection->takeNews().state, Connection::State::Open);
}

// The first backlog gives up 2500 of its 5001 entries and the second 1000 of its 5000 before they
// are joined, which leaves 2501 + 4000 = 6501. Both are then partly taken, the case in which a
// mistake in position would show.
TEST(ConnectionBacklog, KeepsOrderAcrossBlocksWhenOneIsAppendedToAnotherHalfTaken) {
    constexpr int kEach = 5000;
    const std::string rows(Connection::kReadAheadBytes, 'r');
    Connection::Backlog first, later;
    for (int i = 0; i < kEach; ++i) first.push({"cmd=>a", std::to_string(i)});
    first.push({"cmd=>long", R"({"rows":")" + rows + "\"}"});
    for (int i = 0; i < kEach; ++i) later.push({"cmd=>b", std::to_string(i)});
    for (int i = 0; i < kEach / 2; ++i) ASSERT_EQ(first.take().text, std::to_string(i));
    for (int i = 0; i < kEach / 5; ++i) ASSERT_EQ(later.take().name, "cmd=>b");
    first.append(std::move(later));
    EXPECT_TRUE(later.empty());
    ASSERT_EQ(first.size(), kEach / 2 + 1 + kEach * 4 / 5);

    for (int i = kEach / 2; i < kEach; ++i) ASSERT_EQ(first.take().text, std::to_string(i));
    Connection::Arrival long_ = first.take();
    EXPECT_EQ(long_.name, "cmd=>long");
    // An entry longer than the read-ahead size comes with its JSON already parsed, while the short
    // ones carry their text alone.
    ASSERT_TRUE(long_.read);
    EXPECT_EQ((*long_.read)["rows"].asString(), rows);
    for (int i = kEach / 5; i < kEach; ++i) {
        Connection::Arrival next = first.take();
        ASSERT_EQ(next.name + " " + next.text, "cmd=>b " + std::to_string(i));
        ASSERT_FALSE(next.read);
    }
    EXPECT_TRUE(first.empty());
}

TEST(ConnectionBackOff, DialsAClosedPortEverLessOftenAndSaysOnceThatItCannot) {
    const unsigned port = LoopbackPeer().port();  // Closed again once the peer is gone.
    Connection connection(LoopbackPeer::kHost, port, 0.5);
    std::this_thread::sleep_for(1s);
    // 50, 100, 200 and 400 ms apart: five tries in the first second, where it once made hundreds.
    EXPECT_LE(connection.attempts(), 6);
    // Those waits put the dials at 0, 50, 150, 350 and 750 ms. A busy machine may fit in fewer, so
    // three are enough.
    EXPECT_GE(connection.attempts(), 3);
    EXPECT_TRUE(connection.takeNews().unreachable);
    // The failure is reported by one call to takeNews() and not repeated, although the connection
    // goes on trying.
    EXPECT_FALSE(connection.takeNews().unreachable);
    EXPECT_EQ(connection.takeNews().state, Connection::State::Connecting);
}

// A connection that was open and then lost stays broken and does not dial again, unlike one that
// never got through. Nor does it count as unreachable.
TEST_F(ConnectionTest, APeerThatClosesAtOnceBreaksItWithoutADialMore) {
    peer.close();
    ASSERT_TRUE(awaitNews(0, Connection::State::Broken));
    // The first dial may have come before the peer listened, and been refused: count from the break.
    const int dialled = connection->attempts();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(connection->attempts(), dialled);
    EXPECT_FALSE(connection->takeNews().unreachable);
}

TEST_F(ConnectionTest, SendsInOrderAndPaced) {
    constexpr int kCount = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i) connection->send({"chat", std::to_string(i)});
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(peer.read(), requestWire("chat", std::to_string(i)));
    // Twenty messages have 19 pauses of at least 2 ms between them, so the last cannot be read
    // before 38 ms have passed.
    EXPECT_GE(std::chrono::steady_clock::now() - start, (kCount - 1) * 2ms);
}

TEST_F(ConnectionTest, KeepsAliveByItselfAndOnAVirtualClock) {
    connection->keepAlive({"real"}, 0.01);
    EXPECT_EQ(peer.read(), requestWire("real", ""));

    // Replaces the connection by a new one, which the peer has to accept again. The virtual clock
    // starts before keepAlive(), so the interval is measured on it from the beginning.
    connection.emplace(LoopbackPeer::kHost, peer.port());
    ASSERT_TRUE(peer.accept());
    engine::Clock::useVirtualTime(1'000'000);
    connection->keepAlive({"virtual"}, 60);
    // The steps add up to 59, 61, 119 and 122 seconds, so an interval of 60 has sent 0, 1, 1 and 2
    // messages. The count is read without waiting and must be right as soon as takeNews() returns.
    for (const auto& [seconds, sent] : {std::pair{59, 0u}, {2, 1u}, {58, 1u}, {3, 2u}}) {
        engine::Clock::advance(seconds);
        connection->takeNews();
        EXPECT_EQ(connection->traffic().sent, sent);
    }
    EXPECT_EQ(peer.read(), requestWire("virtual", ""));
}

TEST_F(ConnectionTest, IdleThreadsDoNotWake) {
    const auto otherThreadsSleeps = [] {
        rusage process{}, thread{};
        ::getrusage(RUSAGE_SELF, &process);
        ::getrusage(RUSAGE_THREAD, &thread);
        // Counts the times a thread gave up the processor of its own accord. Subtracting this
        // thread leaves the connection's threads, so the sleep of the test itself does not count.
        return process.ru_nvcsw - thread.ru_nvcsw;
    };
    // Waits until the connection is open, so that the work of connecting is not measured.
    ASSERT_TRUE(awaitNews(0));
    connection->keepAlive({"keepalive"}, 60);
    const long before = otherThreadsSleeps();
    std::this_thread::sleep_for(200ms);
    // Falling asleep takes a few switches; polling would take hundreds.
    EXPECT_LE(otherThreadsSleeps() - before, 10);
}

TEST_F(ConnectionTest, EndsAtOnceWhileThePeerIsNotReading) {
    // Far more than the socket buffers hold, so with a peer that never reads the sending gets
    // stuck halfway. The test has no expectation because its failure would be a reset() that
    // hangs.
    connection->send({"flood", std::string(8'000'000, 'x')});
    std::this_thread::sleep_for(20ms);
    connection.reset();
}

TEST(Connecting, KeepsTryingUntilTheServerListensAndStopsWhenDestroyed) {
    LoopbackPeer late;
    LoopbackPeer abandoned;
    const Connection patient(LoopbackPeer::kHost, late.port());
    {
        // One is given a numeric host and the other a name that has to be looked up. Both are
        // still connecting when the block destroys them.
        const Connection given(LoopbackPeer::kHost, abandoned.port());
        const Connection named("localhost", abandoned.port());
        std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(given.traffic().connecting && named.traffic().connecting);
    }
    EXPECT_TRUE(late.accept());
    // Neither of the destroyed connections may still turn up when this peer finally accepts.
    EXPECT_FALSE(abandoned.accept(20));
}

}  // namespace
}  // namespace game::test
