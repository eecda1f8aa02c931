/*
 * Speaks the game's protocol with one client over a non-blocking loopback socket. `update` drives
 * it all: `read` cuts the input into requests, `serve` has `answer` find and call a handler, and
 * `flush` writes. `send` merely appends to the client's `unwritten` bytes, so a slow client never
 * holds up a handler. Pushes made while a request is being answered wait in `afterReply_` and
 * follow its reply.
 */
#include "sandbox/GameServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "engine/core/Log.h"
#include "sandbox/Facts.h"
#include "sandbox/Player.h"
#include "sandbox/Transcript.h"

namespace sandbox {
namespace {

constexpr int kNotAuthorized = 401;
constexpr int kNotHandled = 404;
/// The room for unwritten bytes that is kept between replies.
constexpr std::size_t kKeptRoom = 1 << 20;

}  // namespace

// The body is merged over the default, so {"backCode": 404} keeps its 404 while a body without a
// code gets that of success.
Json withBackCode(const Json& body) {
    return Json{{"backCode", kBackCodeSuccess}}.merge(body);
}

GameServer::GameServer(World& world, Transcript& transcript) : world_(world), transcript_(transcript) {
    // `Player` reaches the server through this pointer, to send its pushes and to see whether it
    // is online.
    world.server = this;
}

int GameServer::listen() {
    listener_ = Descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // The port is left at zero, so the system picks a free one; `getsockname` then reads back
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const bool listening = ::bind(listener_.get(), generic, size) == 0 && ::listen(listener_.get(), SOMAXCONN) == 0 &&
                           ::getsockname(listener_.get(), generic, &size) == 0;
    return listening ? ntohs(address.sin_port) : 0;
}

void GameServer::update() {
    // What the present client has already sent is served before a newcomer can replace it.
    read();
    while (Descriptor socket{::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)}) {
        // Goes to the old client, if there is one. `close` flushes before it drops the socket, so
        // the notice still gets its chance to leave.
        send("otherLogin", Json::object());
        close();
        const int on = 1;
        ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        client_ = Client{std::move(socket)};
        // The new client's first request may already be waiting; this serves it in the same
        // update.
        read();
    }
    flush();
}

void GameServer::waitForInput(std::chrono::microseconds limit) const {
    // Poll ignores a negative descriptor, so without a client it watches just the listener.
    std::array<pollfd, 2> inputs{{{listener_.get(), POLLIN}, {client_ ? client_->socket.get() : -1, POLLIN}}};
    // The whole limit goes into the nanoseconds field, which must stay below 1,000,000,000, so the
    // limit has to be under a second: 200 microseconds become 200,000 here.
    const timespec timeout{0, std::chrono::nanoseconds(limit).count()};
    ::ppoll(inputs.data(), inputs.size(), &timeout, nullptr);
}

void GameServer::read() {
    std::array<char, 4096> chunk;
    while (client_) {
        const ssize_t count = ::recv(client_->socket.get(), chunk.data(), chunk.size(), 0);
        // Nothing more to read for now, or a signal came in between; either way the next update
        // carries on.
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // Zero means that the peer has closed its end, a negative count that the connection
        // failed.
        if (count <= 0) return close();
        for (const Envelope& request : client_->reader.feed({chunk.data(), static_cast<size_t>(count)})) {
            // Checked for every request, because a handler can close the connection through the
            // world, and `serve` needs a client.
            if (client_) serve(request);
        }
        // As the game server does, a request that is too long ends the connection.
        if (client_ && !client_->reader.takeRefused().empty()) return close();
    }
}

void GameServer::flush() {
    if (!client_ || client_->unwritten.empty()) return;
    std::string& bytes = client_->unwritten;
    // May take just part of the bytes, or none; the rest stays in the buffer for the next flush.
    // The flag turns a vanished peer into an error instead of a SIGPIPE.
    const ssize_t count = ::send(client_->socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count > 0) bytes.erase(0, count);
    // A long reply's room is not kept once it has gone out.
    if (bytes.empty() && bytes.capacity() > kKeptRoom) std::string().swap(bytes);
}

void GameServer::send(std::string_view name, const Json& body) {
    if (!client_) return;
    const std::string wire = Envelope{replyKey(name), body.dump()}.toWire(Envelope::kReply);
    if (wire.size() > Envelope::kMaxReplyBytes) {
        engine::log("sandbox: \"{}\" takes {} bytes, more than a client accepts", name, wire.size());
    }
    client_->unwritten += wire;
    ++client_->traffic.sent;
}

void GameServer::sendAfterReply(std::string_view name, const Json& body) {
    if (!afterReply_) return send(name, body);
    afterReply_->push_back({std::string(name), body});
}

void GameServer::close() {
    flush();
    client_.reset();
}

void GameServer::serve(const Envelope& request) {
    ++client_->traffic.received;
    const Json body = Json::parse(request.text).value_or(Json());
    const std::string_view name = replyName(request.name, body);
    // A scripted request stops here: no handler runs and no fact is emitted.
    if (const auto scripted = transcript_.record({request.name, std::string(name), body})) {
        if (scripted->reply) send(name, *scripted->reply);
        return;
    }

    // From here until the exchange below, `sendAfterReply` queues instead of sending.
    afterReply_.emplace();
    const Json result = answer(request.name, body);
    const Json reply = withBackCode(result);
    if (result != noReply()) send(name, reply);
    // The queue is taken away before the facts go out, so a push made by a fact's listener is sent
    // at once and lands behind these.
    const auto pushes = *std::exchange(afterReply_, std::nullopt);
    for (const Json::Member& push : pushes) send(push.key, push.value);
    // The player is looked up afresh: a successful authorization has just set it, so that request
    // is emitted too, while a handler that closed the connection leaves none.
    if (player() && reply["backCode"].asInt() == kBackCodeSuccess) player()->emit(RequestServed{name, body, reply});
}

Json GameServer::answer(std::string_view command, const Json& body) {
    if (command == commandName(SocketRequestType::Authorization)) return authorize(body);
    if (!player()) return refuse(kNotAuthorized);
    if (const auto* handler = world_.registry().findHandler(command, body)) return (*handler)(*player(), body);
    engine::log("sandbox: no handler for \"{}\"", replyName(command, body));
    return refuse(kNotHandled);
}

Json GameServer::authorize(const Json& body) {
    Player* player = world_.findPlayer(body["heroid"].asString());
    if (!player) return refuse(kNotAuthorized);
    // Must precede the hooks: `Player::push` drops whatever is sent while the player is not the
    // client's.
    client_->player = player;
    world_.setCurrentPlayer(*player);
    for (const auto& hook : world_.registry().loginHooks_) hook(*player);
    // Composed after the hooks, so the document shows what they changed.
    return player->compose(Document::PersonalData);
}

}  // namespace sandbox
