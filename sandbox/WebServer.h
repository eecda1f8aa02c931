#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "sandbox/Prelude.h"

namespace httplib {
class Server;
}

namespace sandbox {

class Transcript;
class World;

/// Where the web server sends every download instead of answering it; empty for nowhere. A world's state.
struct Detour {
    std::string to;
};

/// The sandbox's HTTP server: hands forms and downloads to the features, on a thread of its own and under `mutex`.
class WebServer {
public:
    WebServer(World& world, Transcript& transcript, std::mutex& mutex);
    ~WebServer();

    /// The port taken; not positive on failure.
    int listen();
    void setUp(bool up) { up_ = up; }

private:
    /// The reply's body; empty when the request fails.
    std::optional<std::string> serveForm(std::string_view path, const Json& form);
    std::optional<std::string> serveFile(std::string_view path);

    World& world_;
    Transcript& transcript_;
    std::mutex& mutex_;
    bool up_ = true;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace sandbox
