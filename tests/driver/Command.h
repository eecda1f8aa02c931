#pragma once

#include <functional>
#include <span>

#include "engine/scene/Director.h"
#include "tests/driver/Device.h"
#include "tests/driver/HostileServer.h"

namespace driver {

/// What commands work with.
struct Context {
    engine::Application& application;
    Device& device;
    /// Null with a real server.
    SandboxLink* sandbox;
    /// The driver's own chance, apart from the game's.
    engine::Random random;
    bool verbose;
    Stage stage{sandbox};
    Hand hand{stage};
    HostileServer hostile{stage, hand, random, verbose};
    /// The seconds of game time for which a command waits for its target.
    double patience = 15;
    /// The present step is part of an `attempt`.
    bool attempting = false;

    /// Plays until `condition` holds; `otherwise` is the problem when patience runs out first.
    Problem await(const std::function<bool()>& condition, std::string otherwise) {
        return stage.waitUntil(condition, patience) ? Problem() : std::move(otherwise);
    }
};

/// A command with its arguments read, ready to be played.
using Deed = std::function<Problem(Context&)>;

struct Command {
    std::string_view name;
    /// Only reads: a line with a mistake in it has no effect.
    Deed (*read)(Words&);
};

/// Touching and typing; looking at the screen; the servers; the device and its clock; trying to break the game.
std::span<const Command> inputCommands();
std::span<const Command> screenCommands();
std::span<const Command> serverCommands();
std::span<const Command> deviceCommands();
std::span<const Command> ordealCommands();

}  // namespace driver
