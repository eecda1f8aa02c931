#pragma once

#include <optional>
#include <span>

#include "launcher/Options.h"
#include "tests/driver/SandboxLink.h"
#include "tests/driver/Script.h"

/// A client's singletons last as long as its process, so a restart takes a new one. The old process stays behind with
/// the sandbox, and answers the new one's calls to it until the journey ends.
namespace driver {

/// Has a fresh client play the remaining steps, and returns its exit status. `sandbox` is null with a real server.
int continueInNewProcess(const launcher::Options& options, std::span<const Step> remaining, SandboxLink* sandbox);

/// What the new process takes over.
struct Handover {
    std::vector<Step> steps;
    /// The old process's clocks: its wall clock, which the journey may have set, and the monotonic one.
    double now = 0;
    double monotonic = 0;
    std::unique_ptr<SandboxLink> sandbox;
};

/// Empty unless this process was started by `continueInNewProcess`.
std::optional<Handover> receiveHandover();

}  // namespace driver
