/*
 * A fixture that links the game's socket to a peer in the same process, so a test reads the
 * requests and writes the replies itself. connect() comes first and logIn() includes it;
 * afterwards deliver() sends one reply and runs a frame so that the game can handle it.
 */
#pragma once

#include "tests/net/NetTest.h"
#include "tests/support/LoopbackPeer.h"

namespace game::test {

inline constexpr std::string_view kSuccess = R"({"backCode":-1})";

/// A client whose server the test plays by hand.
class ConnectedTest : public NetTest {
protected:
    static void frame(float seconds = 0) { Director::get().update(seconds); }

    void connect() {
        ASSERT_TRUE(socket.linkSockt(LoopbackPeer::kHost, peer.port()));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(eventually([&] { return socket.traffic().connected; }));
        frame();
    }

    void logIn() {
        connect();
        hero.setHeroID("42");
        socket.loginAuthorization();
        ASSERT_EQ(peer.read(), requestWire("authorization", R"({"heroid":"42"})"));
        deliver("authorization", kSuccess);
        ASSERT_TRUE(socket.getAuthorization());
    }

    void deliver(const std::string& name, std::string_view text) {
        // Taken before the write, so that a reply arriving at once is still seen as an increase.
        const auto before = socket.traffic().received;
        peer.write(replyWire(name, text));
        ASSERT_TRUE(eventually([&] { return socket.traffic().received > before; }));
        frame();
    }

    LoopbackPeer peer;
};

}  // namespace game::test
