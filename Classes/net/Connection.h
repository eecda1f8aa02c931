#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "net/Reply.h"
#include "net/rules/Descriptor.h"
#include "net/rules/Envelope.h"
#include "net/rules/Traffic.h"

namespace game {

/// One TCP connection to the game server, with the two threads that serve it: one connects and then reads, the other
/// writes. Both sleep until there is work. Destroying it ends them at once, and with them everything under way.
///
/// It keeps trying until it has connected, waiting 50 ms after the first failure and twice as long after each next one,
/// up to 2 s; an address that is no dotted IPv4 address never connects. Any thread.
class Connection {
public:
    enum class State { Connecting, Open, Broken };

    /// An envelope as a connection that reads replies hands it over: its reply when it was long enough to be read on
    /// arrival (`kReadAheadBytes` or more), or else its text.
    struct Arrival {
        std::string name;
        std::string text;
        std::optional<Reply> read;

        /// The reply, read now unless it was read on arrival. Leaves the text empty.
        Reply takeReply() {
            if (read) return *read;
            return Reply(std::exchange(text, {}));
        }
        /// The text as it arrived. Leaves the text empty.
        std::string takeText() {
            if (read) return read->text();
            return std::exchange(text, {});
        }
    };

    /// Arrivals in order, the short ones packed together in blocks, which costs little more than their bytes while a
    /// flood of them waits. Moving one costs the same however much it holds.
    class Backlog {
    public:
        void push(Envelope envelope);
        /// Moves everything in `later` after what this holds.
        void append(Backlog&& later);
        bool empty() const { return count_ == 0; }
        std::size_t size() const { return count_; }
        /// Takes the oldest; not on an empty one.
        Arrival take();

    private:
        std::deque<std::string> blocks_;
        /// Where the oldest begins in the first block.
        std::size_t offset_ = 0;
        /// The replies read on arrival, in order; a mark in the blocks stands for each.
        std::deque<Reply> read_;
        std::size_t count_ = 0;
    };

    /// What has happened since the last look. Envelopes that arrived before a break are still handed over.
    struct News {
        State state;
        /// For a connection that reads texts.
        std::deque<Envelope> arrived;
        /// For a connection that reads replies, in place of `arrived`.
        Backlog replies;
        /// Envelopes too long to take, which were skipped.
        std::vector<EnvelopeReader::Refusal> refused;
        /// Connecting has failed for `unreachableAfter` seconds; said once.
        bool unreachable = false;
    };

    static constexpr double kUnreachableSeconds = 10;
    /// From this length on, a reply takes long enough to read to be read before the frame that handles it.
    static constexpr size_t kReadAheadBytes = 32 * 1024;

    enum class Reading { Texts, Replies };

    Connection(std::string host, unsigned port, double unreachableAfter = kUnreachableSeconds,
               Reading reading = Reading::Texts);
    ~Connection();

    /// Queues a request. They go out in order and at least 2 ms apart; one that cannot be written is lost.
    void send(Envelope request);
    /// Sends `request` every so many seconds of `engine::Clock`, even while nobody asks for news.
    void keepAlive(Envelope request, double seconds);
    News takeNews();
    Traffic traffic() const;
    /// How many times it has tried to connect.
    int attempts() const;

private:
    struct KeepAlive {
        Envelope request;
        double period;
        double due;
    };

    void connectAndReceive(const std::string& host, unsigned port);
    Descriptor connectTo(const std::string& host, unsigned port);
    void receive();
    void transmit();
    void write(std::string_view bytes) const;
    /// Waits for `events` on a socket, or with none for the time given. False once the connection is being destroyed.
    bool await(int socket, short events, int milliseconds = -1) const;

    // These two are called with the mutex held.
    void enqueue(Envelope request);
    void enqueueKeepAliveIfDue();

    /// Readable from the moment of destruction, which ends every wait on the socket.
    const Descriptor stopSignal_;
    /// Set once, before the state turns open.
    Descriptor socket_;

    mutable std::mutex mutex_;
    std::condition_variable sendable_;
    State state_ = State::Connecting;
    bool stopping_ = false;
    std::deque<Envelope> sendQueue_;
    std::deque<Envelope> receiveQueue_;
    Backlog replyQueue_;
    const Reading reading_;
    std::vector<EnvelopeReader::Refusal> refused_;
    const double unreachableAfter_;
    int attempts_ = 0;
    /// 0 until connecting has failed for long enough, then 1, and 2 once that has been told.
    int unreachable_ = 0;
    std::optional<KeepAlive> keepAlive_;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;

    std::thread receiver_;
    std::thread sender_;
};

}  // namespace game
