/*
 * Brings up the client against a sandbox on this machine, then lets benchmarks play journey lines,
 * drag the map and report frame costs. Construction follows the order of the members: options,
 * sandbox, device, application and context, each using some of those before it. The launch comes
 * last, when the sandbox's port has been handed to the launcher. Lines and frames then go through
 * the one context.
 */
#include "tests/bench/Game.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "launcher/Desktop.h"
#include "net/SocketChat.h"
#include "tests/driver/Journey.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFinger = 0;
constexpr int kFramesPerStroke = kFramesPerSecond;
/// Time for the world map to load its area, during which it takes no touch.
constexpr int kFramesBetweenStrokes = 10;
constexpr float kPanRadius = 200;
/// No benchmark checks what was sent, so the sandbox's record keeps only the latest requests, and does not grow over a
/// hundred tours.
constexpr std::size_t kRequestsKept = 64;

launcher::Options veteransOptions() {
    launcher::Options options;
    options.player = "veteran";
    options.size = launcher::Options::kDefaultSize;
    options.language = "en";
    options.script = "bench";
    options.assets = launcher::programFolder() + "pack";
    options.dataFolder = files::writablePath();
    return options;
}

std::unique_ptr<driver::SandboxLink> startSandbox(const launcher::Options& options, Game::Time time) {
    if (time == Game::Time::Virtual) Clock::useVirtualTime(driver::kStartOfTime);
    // A fixed seed, so that runs draw the same sequence from the shared generator.
    Random::shared() = Random(1);
    sandbox::Options sandboxOptions = options.sandboxOptions();
    sandboxOptions.requestsKept = kRequestsKept;
    auto sandbox = driver::LocalSandbox::start(std::move(sandboxOptions));
    // The device is prepared once there is a sandbox; a failure of either ends the run with this
    // message.
    require(sandbox && launcher::prepareDevice(options), "the sandbox did not start");
    launcher::useSandbox(sandbox->call(driver::SandboxLink::Operation::WebPort, {}).asInt());
    return sandbox;
}

}  // namespace

Game::Game(Time time) : options_(veteransOptions()), sandbox_(startSandbox(options_, time)) {
    require(application_.applicationDidFinishLaunching(), "the game did not launch");
}

// The socket is a shared instance that outlives this game. It is told while the sandbox still
// exists, as members are destroyed after this body.
Game::~Game() {
    game::SocketChat::getInstance().changeAccount();
}

void Game::play(std::string_view line) {
    const driver::Problem problem = driver::perform({.text = std::string(line)}, context_);
    // The message is built even when the line held, so value_or has to cope with there being no
    // problem.
    require(!problem, fmt::format("{}: {}", line, problem.value_or("")));
}

// The frame count lives in the closure, so each call of panning gives a drag that starts from its
// first stroke.
Work Game::panning() {
    return [this, frame = 0]() mutable {
        // At 60 frames a second a cycle is 70 frames: frame 75 is stroke 1, step 5, and steps 60
        // to 69 send no touch.
        const auto [stroke, step] = std::div(frame++, kFramesPerStroke + kFramesBetweenStrokes);
        if (step >= kFramesPerStroke) return;
        // Even strokes end left of the centre and odd ones right of it, so two in a row all but
        // cancel out.
        const double angle = std::numbers::pi * (stroke + static_cast<double>(step) / kFramesPerStroke);
        const Vec2 centre = director.visibleRect().center();
        const Vec2 finger = centre + Vec2{std::cos(angle), std::sin(angle)} * kPanRadius;
        // Starts with a jerk, as a gentle drag from a building counts as a tap on it.
        if (step == 0) director.touchBegan(kFinger, centre);
        director.touchMoved(kFinger, finger);
        if (step == kFramesPerStroke - 1) director.touchEnded(kFinger, finger);
    };
}

// The 99th percentile passes over the slowest hundredth: of 300 frames it takes index 297, leaving
// two above it. The second row allows a whole frame a quarter more than bare GL.
void Game::reportFrames(std::string_view scene, int count, double mostMilliseconds, const Work& input) {
    report(fmt::format("{}: CPU a frame before rasterising, 99th percentile", scene),
           recordFrames(count, input).percentile(99), {mostMilliseconds, kMilliseconds});
    report(fmt::format("{}: whole frame against bare GL", scene), timesBareGl(input), {1.25, kTimes});
}

void Game::awaitFrame(float seconds) {
    context_.stage.awaitFrame(seconds);
}

}  // namespace bench
