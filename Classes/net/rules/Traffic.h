#pragma once

#include <cstdint>

namespace game {

/// How far one end of a game connection has got. Nothing is in flight when the client's and the
/// server's figures mirror each other, which lets a test wait for that instead of sleeping.
struct Traffic {
    /// The connection is being set up.
    bool connecting = false;
    /// This end believes the connection open.
    bool connected = false;
    /// Envelopes queued for the other end, on the present connection.
    std::uint64_t sent = 0;
    /// Envelopes that have arrived from it, on the present connection.
    std::uint64_t received = 0;

    /// Whether each end has everything that the other has sent, and both agree on whether they are connected.
    bool mirrors(const Traffic& other) const {
        if (connecting || other.connecting || connected != other.connected) return false;
        return !connected || (sent == other.received && received == other.sent);
    }
};

}  // namespace game
