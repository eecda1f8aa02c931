/*
 * Measures the real time from the end of the splash to the login screen, and from there to the
 * base. Both waits run the same loop of sandbox, director and drawing until the wanted layer's
 * singleton exists.
 */
#include <chrono>
#include <thread>

#include "base/hud/AlwaysInWorldLayer.h"
#include "engine/widgets/Button.h"
#include "net/account/LoginLayer.h"
#include "net/startup/LogoScene.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"

namespace bench {
namespace {

using namespace game;
using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr std::chrono::microseconds kFramePeriod{1'000'000 / kFramesPerSecond};
constexpr Seconds kPatience{20};

/// In frames that are paced and drawn, as they are for a player.
template <class Shown>
void playUntilThereIs(Game& game) {
    const auto begin = SteadyClock::now();
    for (auto previous = begin;;) {
        const auto now = SteadyClock::now();
        game.context().sandbox->call(driver::SandboxLink::Operation::Update);
        // The exchange yields the time since the previous turn and stores this one's, so the first
        // step is close to zero.
        game.director.update(Seconds(now - std::exchange(previous, now)).count());
        game.draw();
        // Asked only after drawing, so the time includes the frame in which the screen appears.
        if (Shown::getInstance()) return;
        require(now - begin < kPatience, "the next screen did not come");
        std::this_thread::sleep_until(now + kFramePeriod);
    }
}

}  // namespace

/// A veteran's first start, with no picture loaded yet.
void startUp() {
    Game game(Game::Time::Real);
    game.director.update(0);
    game.draw();
    const double toLogin = wallSecondsOf([&] {
        // The whole splash passes in one step, without being waited for.
        game.director.update(LogoScene::kSplashSeconds);
        playUntilThereIs<LoginLayer>(game);
    });
    const double toBase = wallSecondsOf([&] {
        LoginLayer::getInstance()->child<Button>("startButton")->click();
        playUntilThereIs<AlwaysInWorldLayer>(game);
    });
    report("From the end of the splash to the login screen", toLogin, {1, kSeconds});
    report("From the start button to the base", toBase, {0.5, kSeconds});
}

}  // namespace bench
