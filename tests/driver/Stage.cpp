#include "tests/driver/Stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Pictures.h"
#include "net/SocketChat.h"

namespace driver {
namespace {

using namespace engine;

constexpr int kFramesBetweenLooks = 3;
/// A wait is cut into this many frames, as long as that keeps them between a sixtieth of a second and a second.
constexpr int kFramesInLongWait = 300;
constexpr int kFramesInSkip = 4;

constexpr std::chrono::seconds kSettleLimit{30};
/// Leaves the processor to the threads that are being waited for.
constexpr std::chrono::microseconds kSettlePause{100};

int framesIn(double seconds) {
    return Json(std::round(seconds * Stage::kFramesPerSecond)).asInt();
}

}  // namespace

void Stage::playFrames(int count) {
    for (int frame = 0; frame < count; ++frame) step(1);
}

void Stage::wait(double seconds) {
    int remaining = framesIn(seconds);
    const int stride = sandbox_ ? std::clamp(remaining / kFramesInLongWait, 1, kFramesPerSecond) : 1;
    for (; remaining > 0; remaining -= stride) step(std::min(stride, remaining));
}

void Stage::skip(double seconds) {
    for (int frame = 0; frame < kFramesInSkip; ++frame) step(framesIn(seconds / kFramesInSkip));
}

bool Stage::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (int remaining = framesIn(seconds); !condition(); remaining -= kFramesBetweenLooks) {
        if (remaining <= 0 || problem_) return false;
        playFrames(kFramesBetweenLooks);
    }
    return true;
}

void Stage::awaitFrame(double seconds) {
    // What was sent is served at the time of sending; what falls due meanwhile, at the time of this frame.
    settle();
    Clock::advance(seconds);
    settle();
}

void Stage::step(int frames) {
    if (problem_) return;
    const double seconds = static_cast<double>(frames) / kFramesPerSecond;
    if (sandbox_) {
        awaitFrame(seconds);
        Director::get().update(static_cast<float>(seconds));
        settle();
    } else {
        const double start = Clock::monotonic();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        Director::get().update(static_cast<float>(Clock::monotonic() - start));
    }
    if (afterFrame_) afterFrame_();
}

void Stage::settle() {
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    while (!problem_ && !isAtRest()) {
        if (std::chrono::steady_clock::now() > deadline) problem_ = "the network did not come to rest";
        std::this_thread::sleep_for(kSettlePause);
    }
}

bool Stage::isAtRest() {
    if (!HttpClient::get().isIdle() || !pictures::isIdle()) return false;
    const Json figures = sandbox_->call(SandboxLink::Operation::Update, {{"monotonic", Clock::monotonic()}});
    const game::Traffic server{
        .connecting = figures[0].asBool(),
        .connected = figures[1].asBool(),
        .sent = static_cast<std::uint64_t>(figures[2].asInt64()),
        .received = static_cast<std::uint64_t>(figures[3].asInt64()),
    };
    return server.mirrors(game::SocketChat::getInstance().traffic());
}

}  // namespace driver
