#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/hud/AlwaysInWorldLayer.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Window.h"
#include "engine/widgets/Button.h"
#include "launcher/Desktop.h"
#include "net/SocketChat.h"
#include "net/account/LoginLayer.h"
#include "net/startup/LogoScene.h"
#include "sandbox/Sandbox.h"

namespace game {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr std::chrono::microseconds kFrame{16'667};
constexpr Seconds kPatience{20};

/// A veteran's first start against the sandbox, with no picture loaded yet, in frames that are paced and drawn.
class Launch {
public:
    Launch() {
        options_.player = "veteran";
        options_.size = launcher::Options::kDefaultSize;
        options_.assets = std::filesystem::absolute(IRONBLOOM_PACK);
        options_.dataFolder = std::filesystem::temp_directory_path() / fmt::format("ironbloom-bench-{}", getpid());
        director_.reset();
        pictures::forgetAll();

        std::string error;
        if (!launcher::prepareDevice(options_)) return;
        window_ = Window::open({.offscreen = true}, error);
        sandbox_ = sandbox::Sandbox::start(options_.sandboxOptions());
        if (!window_ || !sandbox_) return;
        launcher::useSandbox(sandbox_->webPort());
        host::installActivity(std::make_unique<host::DesktopActivity>(launcher::activityOptions(options_)));
        director_.replaceScene(LogoScene::createScene());
        window_->present();
    }

    ~Launch() {
        SocketChat::getInstance().changeAccount();
        director_.reset();
        host::installActivity(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataFolder, ignored);
    }

    // Each is false when its screen has not been drawn in time.

    bool fromTheSplashToTheLogin() {
        if (!window_ || !sandbox_) return false;
        director_.update(0);
        director_.update(LogoScene::kSplashSeconds);
        return playUntilThereIs<LoginLayer>();
    }

    bool fromTheStartButtonToTheBase() {
        LoginLayer::getInstance()->child<Button>("startButton")->click();
        return playUntilThereIs<AlwaysInWorldLayer>();
    }

private:
    template <class Shown>
    bool playUntilThereIs() {
        const auto begin = SteadyClock::now();
        for (auto previous = begin; previous - begin < kPatience;) {
            const auto now = SteadyClock::now();
            sandbox_->update();
            director_.update(Seconds(now - std::exchange(previous, now)).count());
            window_->present();
            if (Shown::getInstance()) return true;
            std::this_thread::sleep_until(now + kFrame);
        }
        return false;
    }

    Director& director_ = Director::get();
    launcher::Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
};

/// The version check, the config tables and the preloading. The budget is 1 s.
void SplashToLogin(benchmark::State& state) {
    Launch launch;
    for (auto _ : state) {
        if (!launch.fromTheSplashToTheLogin()) state.SkipWithError("the login screen did not come");
    }
}
BENCHMARK(SplashToLogin)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The account, the role, the connection, its authorization and the base's first frame. The budget is 0.5 s.
void StartButtonToBase(benchmark::State& state) {
    Launch launch;
    if (!launch.fromTheSplashToTheLogin()) return state.SkipWithError("the login screen did not come");
    for (auto _ : state) {
        if (!launch.fromTheStartButtonToTheBase()) state.SkipWithError("the base did not come");
    }
}
BENCHMARK(StartButtonToBase)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
