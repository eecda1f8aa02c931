#pragma once

#include "sandbox/Features.h"

namespace game::test {

/// The sandbox's world with every feature and one player, but no sockets.
struct SandboxWorld {
    explicit SandboxWorld(sandbox::PlayerKind kind) : world({IRONBLOOM_PACK, kind}, registry) {}

    sandbox::Registry registry = sandbox::installFeatures();
    sandbox::World world;
    sandbox::Player& player = world.createPlayer("1");
};

}  // namespace game::test
