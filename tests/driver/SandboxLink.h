#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "sandbox/Options.h"

namespace sandbox {
class Sandbox;
struct Request;
}  // namespace sandbox

namespace driver {

/// The driver's hold on the sandbox. Calls are documents, so that they can reach it from another process after a
/// `restart`.
class SandboxLink {
public:
    enum class Operation {
        WebPort,      ///< Gives the port.
        Update,       ///< {monotonic}: catches up with that time and serves the socket; gives the server's traffic.
        Push,         ///< {name, body}
        Answer,       ///< {name, body}: a null body withholds the reply.
        Drop,         ///< Closes the game connection.
        SetWebUp,     ///< {up}
        Cheat,        ///< {name, body}: gives whether there is one of that name.
        TickOff,      ///< {name, body}: ticks off the oldest request that has this name and contains the body, if any.
        TickOffAll,   ///< Ticks off every request so far.
        Outstanding,  ///< Gives the requests not ticked off, as texts.
    };

    virtual ~SandboxLink() = default;
    virtual engine::Json call(Operation operation, const engine::Json& arguments = {}) = 0;
};

/// A sandbox in this process.
class LocalSandbox final : public SandboxLink {
public:
    /// Null when the sandbox cannot start.
    static std::unique_ptr<LocalSandbox> start(sandbox::Options options);
    explicit LocalSandbox(std::unique_ptr<sandbox::Sandbox> sandbox);
    ~LocalSandbox() override;

    engine::Json call(Operation operation, const engine::Json& arguments) override;

private:
    engine::Json update(double monotonic);
    bool tickOff(std::string_view name, const engine::Json& body);
    engine::Json outstanding();
    std::vector<sandbox::Request> requests();

    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::vector<bool> tickedOff_;
};

/// Whether `whole` has every member of `part`, at any depth. Arrays must be equally long; a null part is in anything.
bool contains(const engine::Json& whole, const engine::Json& part);

}  // namespace driver
