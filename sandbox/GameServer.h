#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/rules/Descriptor.h"
#include "net/rules/Envelope.h"
#include "net/rules/Traffic.h"
#include "sandbox/Prelude.h"

namespace sandbox {

class Player;
class Transcript;
class World;

/// `body` as an object that starts with a "backCode": its own, or else that of success.
Json withBackCode(const Json& body);

/// The sandbox's game socket. It has no thread and never blocks, and serves one client: a second connection takes over
/// from the first, which is told "otherLogin". Until a client is authorised, its other requests are refused.
class GameServer {
public:
    GameServer(World& world, Transcript& transcript);

    /// The port taken; 0 on failure.
    int listen();
    /// Accepts, reads, answers and writes, as far as that goes without waiting.
    void update();
    void waitForInput(std::chrono::microseconds limit) const;

    void send(std::string_view name, const Json& body);
    /// Sends at once, unless a request is being answered.
    void sendAfterReply(std::string_view name, const Json& body);
    void close();

    /// The authorised player; null when there is none.
    Player* player() const { return client_ ? client_->player : nullptr; }
    Traffic traffic() const { return client_ ? client_->traffic : Traffic{}; }

private:
    struct Client {
        Descriptor socket;
        EnvelopeReader reader{Envelope::kRequest, Envelope::kMaxRequestBytes};
        std::string unwritten;
        Traffic traffic{.connected = true};
        Player* player = nullptr;
    };

    void read();
    void flush();
    void serve(const Envelope& request);
    Json answer(std::string_view command, const Json& body);
    Json authorize(const Json& body);

    World& world_;
    Transcript& transcript_;
    Descriptor listener_;
    std::optional<Client> client_;
    /// Holds a value while a request is being answered.
    std::optional<std::vector<Json::Member>> afterReply_;
};

}  // namespace sandbox
