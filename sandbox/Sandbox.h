#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "net/rules/Traffic.h"
#include "sandbox/Options.h"
#include "sandbox/Transcript.h"

namespace sandbox {

/// A stand-in for the web server and the game server on free loopback ports, with its world in memory: what the
/// launcher and the journey driver see of it. For one thread, which must keep calling `update` or `settle`.
class Sandbox {
    struct State;

public:
    /// Null, with a log line, when no port is to be had. Choose the clock first: the world starts at its time.
    static std::unique_ptr<Sandbox> start(Options options);
    explicit Sandbox(std::unique_ptr<State> state);
    ~Sandbox();

    /// Both servers listen on 127.0.0.1.
    int webPort() const;

    /// Runs the timers that are due and serves what has arrived on the game socket. Never waits: call it every frame.
    void update();
    /// Updates until nothing is in flight on the game socket, given the client's figures (`SocketChat::traffic`).
    /// False when that takes more than a few real seconds. Web requests are served on their own threads meanwhile.
    bool settle(const std::function<game::Traffic()>& client);
    /// The server's figures, for a client that settles in its own way.
    game::Traffic traffic() const;

    /// The requests that the record keeps (`Options::requestsKept`), oldest first.
    std::vector<Request> received() const;
    /// Replaces the reply to the next request that goes by `name` (see `Request`), or withholds it when `reply` is
    /// empty. That request changes nothing. The reply goes out exactly as given.
    void answer(std::string name, std::optional<engine::Json> reply);
    /// Sends a push, exactly as given, to whoever is connected. `name` is without "cmd=>".
    void push(std::string_view name, const engine::Json& body);
    /// Closes the game connection.
    void drop();
    /// While the web server is down, it fails every request.
    void setWebServerUp(bool up);
    /// Runs a feature's named cheat; false when there is none of that name.
    bool cheat(std::string_view verb, const engine::Json& argument);

private:
    std::unique_ptr<State> state_;
};

}  // namespace sandbox
