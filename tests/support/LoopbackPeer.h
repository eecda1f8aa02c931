#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "net/rules/CBase64.h"
#include "net/rules/Descriptor.h"

namespace game::test {

/// Tries `condition` until it holds; false after five real seconds.
inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The two envelopes, spelled out here so that tests do not check the client's framing against itself.
inline std::string replyWire(const std::string& name, std::string_view text) {
    return R"({"0":"cmd=>)" + name + R"(","data":")" + CBase64::Encode(text) + R"("})";
}
inline std::string requestWire(const std::string& command, std::string_view text) {
    return R"({"cmd":")" + command + R"(","data":")" + CBase64::Encode(text) + R"("})";
}

/// The server's end of a real loopback connection, moved byte by byte by the test. Every wait is bounded.
class LoopbackPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// Takes a free port, which refuses connections until `accept` is first called.
    LoopbackPeer() : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }

    unsigned port() const { return port_; }

    bool accept(int milliseconds = kPatience) {
        ::listen(listener_.get(), 4);
        if (!isReadable(listener_, milliseconds)) return false;
        client_ = Descriptor(::accept(listener_.get(), nullptr, nullptr));
        const int on = 1;
        return ::setsockopt(client_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }

    void write(std::string_view bytes) const { ::send(client_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The text up to and including the next "}"; less when the client closes or stays silent.
    std::string read() const {
        std::string text;
        char byte = 0;
        while (byte != '}' && isReadable(client_, kPatience) && ::recv(client_.get(), &byte, 1, 0) == 1) text += byte;
        return text;
    }

    void close() { client_ = {}; }

private:
    static constexpr int kPatience = 5000;

    static bool isReadable(const Descriptor& socket, int milliseconds) {
        pollfd watched{socket.get(), POLLIN};
        return ::poll(&watched, 1, milliseconds) > 0;
    }

    Descriptor listener_;
    Descriptor client_;
    unsigned port_ = 0;
};

}  // namespace game::test
