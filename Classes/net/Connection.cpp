/*
 * Runs a TCP connection on two threads and trades envelopes with the caller through queues under
 * one mutex. The receiver connects, with growing pauses between attempts, then cuts the incoming
 * bytes into envelopes until the stream ends. The sender sleeps on a condition variable until the
 * connection is open and a request waits, or a keep-alive falls due. The caller collects what has
 * piled up with takeNews, which swaps the queues out. An eventfd watched in every poll lets the
 * destructor wake a thread out of a socket wait.
 */
#include "net/Connection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/core/Clock.h"

namespace game {
namespace {

constexpr size_t kChunkBytes = 20480;
constexpr int kFirstRetryMilliseconds = 50;
constexpr int kLastRetryMilliseconds = 2000;
constexpr std::chrono::milliseconds kSendGap{2};
constexpr unsigned kHighestPort = 65535;
constexpr int kNoSocket = -1;
constexpr std::size_t kBlockBytes = 64 * 1024;
// Takes the place of a text length to say that the reply is in `read_`. No packed text can be that
// long, since packing stops below kReadAheadBytes.
constexpr std::uint32_t kReadMark = UINT32_MAX;
constexpr std::size_t kHeaderBytes = 2 * sizeof(std::uint32_t);

bool shouldTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

void Connection::Backlog::push(Envelope envelope) {
    // Each as the length of its name and of its text, then both; a reply read on arrival has no text here.
    const bool readNow = envelope.text.size() >= kReadAheadBytes;
    const auto textSize = readNow ? kReadMark : static_cast<std::uint32_t>(envelope.text.size());
    const std::size_t size = kHeaderBytes + envelope.name.size() + (readNow ? 0 : envelope.text.size());
    // An entry never straddles two blocks. With 65,000 bytes used, an entry of 600 opens a new
    // block, because 65,600 exceeds 65,536. An entry larger than that gets a block of its own
    // size.
    if (blocks_.empty() || blocks_.back().size() + size > kBlockBytes) {
        blocks_.emplace_back().reserve(std::max(size, kBlockBytes));
    }
    std::string& block = blocks_.back();
    const auto nameSize = static_cast<std::uint32_t>(envelope.name.size());
    block.append(reinterpret_cast<const char*>(&nameSize), sizeof nameSize);
    block.append(reinterpret_cast<const char*>(&textSize), sizeof textSize);
    block += envelope.name;
    if (readNow) {
        read_.emplace_back(std::move(envelope.text));
    } else {
        block += envelope.text;
    }
    ++count_;
}

void Connection::Backlog::append(Backlog&& later) {
    if (later.empty()) return;
    if (empty()) {
        *this = std::move(later);
    } else {
        // Blocks are read from the front only, so the first of `later` must start with its oldest.
        if (later.offset_ > 0) later.blocks_.front().erase(0, later.offset_);
        for (std::string& block : later.blocks_) {
            // Into the room left in the last block, so that arrivals taken a few at a time fill blocks all the same.
            if (blocks_.back().size() + block.size() <= blocks_.back().capacity()) {
                // Entries carry their own lengths, so joined blocks read the same as separate
                // ones. The capacity check keeps the string from reallocating.
                blocks_.back() += block;
            } else {
                blocks_.push_back(std::move(block));
            }
        }
        std::move(later.read_.begin(), later.read_.end(), std::back_inserter(read_));
        count_ += later.count_;
    }
    later = {};
}

// The lengths are copied out with memcpy because names of odd length leave the next header
// unaligned. An entry with a 5-byte name and a 20-byte text moves the offset on by 8 + 5 + 20 =
// 33.
Connection::Arrival Connection::Backlog::take() {
    const std::string& block = blocks_.front();
    std::uint32_t nameSize = 0;
    std::uint32_t textSize = 0;
    std::memcpy(&nameSize, block.data() + offset_, sizeof nameSize);
    std::memcpy(&textSize, block.data() + offset_ + sizeof nameSize, sizeof textSize);
    const char* const name = block.data() + offset_ + kHeaderBytes;
    Arrival arrival{std::string(name, nameSize), {}, {}};
    offset_ += kHeaderBytes + nameSize;
    if (textSize == kReadMark) {
        arrival.read.emplace(std::move(read_.front()));
        read_.pop_front();
    } else {
        arrival.text.assign(name + nameSize, textSize);
        offset_ += textSize;
    }
    if (offset_ == block.size()) {
        blocks_.pop_front();
        offset_ = 0;
    }
    --count_;
    return arrival;
}

// The threads start in the initializer list and use the other members at once, so they are
// declared last in the class and built after the rest.
Connection::Connection(std::string host, unsigned port, double unreachableAfter, Reading reading)
    : stopSignal_(::eventfd(0, EFD_CLOEXEC)),
      reading_(reading),
      unreachableAfter_(unreachableAfter),
      receiver_([this, host = std::move(host), port] { connectAndReceive(host, port); }),
      sender_([this] { transmit(); }) {}

// The flag stops the sender's loop and the notification wakes it from the condition variable. The
// eventfd is never drained, so it ends the current socket wait and any later one. Both joins must
// finish before the members go.
Connection::~Connection() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    sendable_.notify_one();
    ::eventfd_write(stopSignal_.get(), 1);
    receiver_.join();
    sender_.join();
}

void Connection::send(Envelope request) {
    const std::lock_guard lock(mutex_);
    enqueue(std::move(request));
}

// Replaces an earlier keep-alive. The first request goes out a full period from now, and the
// notification makes a sleeping sender work out its wait anew.
void Connection::keepAlive(Envelope request, double seconds) {
    const std::lock_guard lock(mutex_);
    keepAlive_ = {std::move(request), seconds, engine::Clock::monotonic() + seconds};
    sendable_.notify_one();
}

Connection::News Connection::takeNews() {
    const std::lock_guard lock(mutex_);
    // The sender sleeps in real time, so it would miss a clock that has jumped.
    enqueueKeepAliveIfDue();
    const bool unreachable = unreachable_ == 1;
    // 1 turns into 2, so this is told once; connectTo keeps the larger value and cannot bring the
    // 1 back.
    if (unreachable) unreachable_ = 2;
    return {state_, std::exchange(receiveQueue_, {}), std::exchange(replyQueue_, {}), std::exchange(refused_, {}),
            unreachable};
}

int Connection::attempts() const {
    const std::lock_guard lock(mutex_);
    return attempts_;
}

Traffic Connection::traffic() const {
    const std::lock_guard lock(mutex_);
    return {state_ == State::Connecting, state_ == State::Open, sent_, received_};
}

void Connection::enqueue(Envelope request) {
    sendQueue_.push_back(std::move(request));
    ++sent_;
    sendable_.notify_one();
}

void Connection::enqueueKeepAliveIfDue() {
    const double now = engine::Clock::monotonic();
    if (!keepAlive_ || now < keepAlive_->due) return;
    // Counted from now, not from the missed moment: with a period of 30 and due at 100, a call at
    // 175 queues one request and sets 205, with no burst to catch up.
    keepAlive_->due = now + keepAlive_->period;
    enqueue(keepAlive_->request);
}

bool Connection::await(int socket, short events, int milliseconds) const {
    // poll ignores a negative descriptor, so with kNoSocket this is a pause that the stop signal
    // can cut short. A timeout counts as true. So does an error on the socket, which then shows up
    // in the call that follows.
    std::array<pollfd, 2> watched{{{stopSignal_.get(), POLLIN}, {socket, events}}};
    while (::poll(watched.data(), watched.size(), milliseconds) < 0) {
        if (!shouldTryAgain()) return false;
    }
    return watched[0].revents == 0;
}

void Connection::connectAndReceive(const std::string& host, unsigned port) {
    // Stored before the state opens under the mutex, so the sender, which checks the state first,
    // finds it complete. Without a socket the state stays Connecting.
    socket_ = connectTo(host, port);
    if (!socket_) return;
    {
        const std::lock_guard lock(mutex_);
        state_ = State::Open;
    }
    sendable_.notify_one();
    receive();
    const std::lock_guard lock(mutex_);
    state_ = State::Broken;
}

Descriptor Connection::connectTo(const std::string& host, unsigned port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    // htons would cut 65537 down to 1, so the range is checked on the full number.
    if (port > kHighestPort || ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return {};
    const auto start = std::chrono::steady_clock::now();
    int pause = kFirstRetryMilliseconds;
    do {
        {
            const std::lock_guard lock(mutex_);
            ++attempts_;
        }
        Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // A non-blocking connect usually reports EINPROGRESS. Its outcome is known once the socket
        // turns writable, and is fetched with SO_ERROR.
        const bool begun = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                           errno == EINPROGRESS;
        if (begun) {
            if (!await(socket.get(), POLLOUT)) break;
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
                // Requests are small and awaited: none may be held back for the next.
                const int on = 1;
                ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                return socket;
            }
        }
        const std::chrono::duration<double> failing = std::chrono::steady_clock::now() - start;
        if (failing.count() >= unreachableAfter_) {
            const std::lock_guard lock(mutex_);
            unreachable_ = std::max(unreachable_, 1);
        }
    } while (await(kNoSocket, 0, std::exchange(pause, std::min(2 * pause, kLastRetryMilliseconds))));
    return {};
}

void Connection::receive() {
    EnvelopeReader reader(Envelope::kReply, Envelope::kMaxReplyBytes);
    std::array<char, kChunkBytes> chunk;
    while (await(socket_.get(), POLLIN)) {
        const ssize_t count = ::recv(socket_.get(), chunk.data(), chunk.size(), 0);
        if (count < 0 && shouldTryAgain()) continue;
        // Zero means that the peer has closed the stream; like an error, it ends the loop, and the
        // state turns to Broken.
        if (count <= 0) return;

        std::vector<Envelope> complete = reader.feed({chunk.data(), static_cast<size_t>(count)});
        std::vector<EnvelopeReader::Refusal> refused = reader.takeRefused();
        // A long reply takes a while to read, which is better spent here than in a frame. A short one stays a text
        // until it is handled: a flood of them may wait over many frames, and read they would take several times more.
        Backlog replies;
        if (reading_ == Reading::Replies) {
            for (Envelope& envelope : complete) replies.push(std::move(envelope));
            complete.clear();
        }
        const std::lock_guard lock(mutex_);
        // A refused envelope has arrived too, though nobody reads it.
        received_ += complete.size() + replies.size() + refused.size();
        replyQueue_.append(std::move(replies));
        std::move(complete.begin(), complete.end(), std::back_inserter(receiveQueue_));
        std::move(refused.begin(), refused.end(), std::back_inserter(refused_));
    }
}

void Connection::transmit() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        enqueueKeepAliveIfDue();
        if (state_ == State::Open && !sendQueue_.empty()) {
            const Envelope request = std::move(sendQueue_.front());
            sendQueue_.pop_front();
            // The write may wait long for the socket, and meanwhile the caller must be able to
            // queue requests and collect news.
            lock.unlock();
            write(request.toWire(Envelope::kRequest));
            lock.lock();
            sendable_.wait_for(lock, kSendGap, [this] { return stopping_; });
        } else if (keepAlive_) {
            // Under a clock that stands still just short of the moment, the floor keeps this from spinning.
            const double seconds = std::max(keepAlive_->due - engine::Clock::monotonic(), 1.0);
            sendable_.wait_for(lock, std::chrono::duration<double>(seconds));
        } else {
            sendable_.wait(lock);
        }
    }
}

// One send may take just part of the bytes, so the rest is offered again when the socket is
// writable. A stop or a lasting error drops what is left.
void Connection::write(std::string_view bytes) const {
    while (!bytes.empty() && await(socket_.get(), POLLOUT)) {
        const ssize_t count = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && !shouldTryAgain()) return;
        if (count > 0) bytes.remove_prefix(count);
    }
}

}  // namespace game
