#include "launcher/Play.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Window.h"
#include "host/Settings.h"
#include "launcher/Desktop.h"
#include "sandbox/Sandbox.h"
#include "shell/AppDelegate.h"

namespace launcher {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A stall longer than this is not made up for, as the once-a-second countdowns could not follow.
constexpr Seconds kLongestFrame{1};

void runFrames(Window& window, Application& application, sandbox::Sandbox* sandbox) {
    Director& director = Director::get();
    auto previous = SteadyClock::now();
    while (!director.wantsToQuit()) {
        const auto start = SteadyClock::now();
        window.pumpEvents(application);
        if (sandbox) sandbox->update();
        director.update(std::min<Seconds>(start - previous, kLongestFrame).count());
        if (director.isAnimating()) window.present();
        previous = start;
        // Waits only where showing the frame has not: with no vertical sync, or in the background.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(1000 / director.framesPerSecond()));
    }
}

/// The GL drivers' own warnings, printed as they probe what the machine has, say nothing to a player; a window that
/// cannot open is said below. Whatever the user has set is kept.
void quietenRenderer() {
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    setenv("LIBGL_DEBUG", "quiet", 0);
    setenv("MESA_DEBUG", "silent", 0);
}

}  // namespace

int play(const Options& options) {
    if (!prepareDevice(options)) return EXIT_FAILURE;
    quietenRenderer();

    std::string error;
    const auto window = Window::open({.title = "Ironbloom", .size = options.frameSize()}, error);
    if (!window) {
        log("Cannot open a window: {}\nPlaying needs a display; ./run --script FILE and ./test need none.", error);
        return EXIT_FAILURE;
    }

    std::unique_ptr<sandbox::Sandbox> sandbox;
    if (host::settings().webHost.empty() && !host::settings().development) {
        sandbox = sandbox::Sandbox::start(options.sandboxOptions());
        if (!sandbox) return EXIT_FAILURE;
        useSandbox(sandbox->webPort());
    }

    host::installActivity(std::make_unique<host::DesktopActivity>(activityOptions(options)));
    audio::open();
    game::AppDelegate application;
    const bool launched = application.applicationDidFinishLaunching();
    if (launched) runFrames(*window, application, sandbox.get());
    Director::get().reset();
    audio::close();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace launcher
