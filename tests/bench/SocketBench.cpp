/*
 * Times the client's handling of messages pushed by the server, in two ways. One benchmark writes
 * raw wire text through a loopback socket and times only the call that works off what has arrived.
 * The others log a whole game in, hand their pushes to the sandbox, then run frames while the game
 * takes them in. These count attacks in the TimeController singleton's list and fail if too few
 * have come, so that no figure is printed for pushes that got lost.
 */
#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "net/SocketChat.h"
#include "shell/TimeController.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Game.h"
#include "tests/driver/SandboxLink.h"
#include "tests/support/LoopbackPeer.h"

namespace bench {
namespace {

using namespace game::test;
using Operation = driver::SandboxLink::Operation;

/// An army on its way to the player's base, from an attacker of its own.
engine::Json incomingAttack(int id) {
    // Every field follows from the id, so each run sends the same data: id 100 gives type 1, x
    // 303, y 311 and time 700.
    return {{"name", "beAttackMsg"},
            {"body",
             {{"id", id},
              {"type", 1 + id % 2},
              {"attackerName", fmt::format("Raider {}", id)},
              {"x", 300 + id % 97},
              {"y", 300 + id % 89},
              {"time", 600 + id % 600}}}};
}

/// The most time that a tap waits for its answer: the frame that it arrives in, and the one that answers it.
double longestTapWait(const Samples& frames, const std::vector<double>& seconds) {
    // The longest single frame stands when there is no pair to add. Frames of 0.01, 0.03 and 0.02
    // s make pairs of 0.04 and 0.05, so the wait is 0.05 s.
    double longest = frames.percentile(100);
    for (std::size_t index = 1; index < seconds.size(); ++index) {
        longest = std::max(longest, seconds[index - 1] + seconds[index]);
    }
    return longest;
}

}  // namespace

void queuedPushes() {
    constexpr size_t kPushes = 1000;
    constexpr int kBursts = 50;
    const std::string mixture[] = {
        replyWire("updateResource", R"({"getIron":120,"getOil":80,"getCrystal":40,"getVirus":5,"getInfect":1})"),
        replyWire("updateBattlePower", R"({"battlePower":123456,"maxArmyNum":240})"),
        replyWire("newEmail",
                  R"({"backCode":-1,"id":7,"sender":"Ada","time":"12:00","title":"SGVsbG8=","haveRead":0})"),
        replyWire("actBestKingRank", R"({"rank":12})"),
    };
    std::string burst;
    for (size_t i = 0; i < kPushes; ++i) burst += mixture[i % std::size(mixture)];

    LoopbackPeer peer;
    auto& socket = game::SocketChat::getInstance();
    socket.linkSockt(LoopbackPeer::kHost, peer.port());
    peer.accept();
    Samples seconds;
    for (int sent = 0; sent < kBursts; ++sent) {
        // Taken before the write, since the counter may move as soon as bytes are sent. The wait
        // below asks for equality, so one message too many fails it as one too few does.
        const auto expected = socket.traffic().received + kPushes;
        peer.write(burst);
        require(eventually([&] { return socket.traffic().received == expected; }), "the pushes did not arrive");
        seconds.add(cpuSecondsOf([&] { socket.updateProcessData(); }));
    }
    socket.changeAccount();
    report("Handling 1,000 pushes that have queued up between two frames", seconds.mean(), {16, kMilliseconds});
}

void loggedInPushes() {
    constexpr int kPushes = 1000;
    Game game;
    game.play("login");
    game.play("wait 5");
    game.recordFrames(kFramesPerSecond);
    const std::string_view mixture[] = {
        R"({"name": "updateResource", "body": {"getIron": 120, "getOil": 80, "getCrystal": 40}})",
        R"({"name": "updateBattlePower", "body": {"battlePower": 123456, "maxArmyNum": 240}})",
        R"({"name": "actBestKingRank", "body": {"rank": 12}})",
    };
    for (int index = 0; index < kPushes; ++index) {
        // Indexes 3, 7 and 11 take the three small pushes in turn, and 15 starts again. The other
        // 750 are attacks, each with an id of its own.
        const engine::Json push =
            index % 4 == 3 ? *engine::Json::parse(mixture[index / 4 % std::size(mixture)]) : incomingAttack(index);
        game.context().sandbox->call(Operation::Push, push);
    }
    // Long enough for the toasts to float away and be destroyed.
    const Samples frames = game.recordFrames(4 * kFramesPerSecond);
    require(game::TimeController::getInstence().getBeAttackInfoVec().size() >= kPushes * 3 / 4,
            "the attacks did not arrive");
    report("1,000 pushes with the game logged in: longest frame, CPU before rasterising", frames.percentile(100),
           {16, kMilliseconds});
}

namespace {

void floodOf(int pushes, std::string_view count) {
    Game game;
    game.play("login");
    game.play("wait 5");
    game.recordFrames(kFramesPerSecond);
    // A peak never falls, so the difference at the end shows only what the flood adds above the
    // highest point reached so far, login included.
    const double before = peakResidentBytes();
    double wire = 0;
    for (int id = 1; id <= pushes; ++id) {
        const engine::Json push = incomingAttack(id);
        wire += static_cast<double>(push["body"].dump().size() + push["name"].asString().size());
        game.context().sandbox->call(Operation::Push, push);
    }
    const auto& attacks = game::TimeController::getInstence().getBeAttackInfoVec();
    Samples frames;
    // Kept in order beside the samples, because the wait for a tap is worked out from neighbouring
    // frames.
    std::vector<double> seconds;
    double handling = 0;
    // Until every attack has arrived and the last toasts have floated away.
    for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
        // Read before the frame runs, so that the frame in which the last attack arrives still
        // counts as handling.
        const bool pending = std::ssize(attacks) < pushes;
        // The server's sending is left out: the client's own work, and the drawing.
        const double update = game.recordFrame();
        const double wall = update + wallSecondsOf([&] { game.draw(); });
        frames.add(wall);
        seconds.push_back(wall);
        if (pending) handling += wall;
        // The loop goes on for over four seconds' worth of frames even if all attacks come early.
        // If they never do, it ends at sixty and the check below fails.
        if (std::ssize(attacks) >= pushes && frame > 4 * kFramesPerSecond) break;
    }
    require(std::ssize(attacks) >= pushes, "the attacks did not arrive");
    report(fmt::format("A flood of {} incoming-attack pushes: longest wait for a tap", count),
           longestTapWait(frames, seconds), {0.5, kSeconds});
    report(fmt::format("A flood of {} incoming-attack pushes: the frames until all have been handled", count), handling,
           {5, kSeconds});
    report(fmt::format("A flood of {} incoming-attack pushes: memory it adds against its bytes", count),
           (peakResidentBytes() - before) / wire, {5, kTimes});
}

}  // namespace

void pushFlood() {
    floodOf(100'000, "100,000");
}

void largePushFlood() {
    // Five times the pushes against the same limits: 5 s of handling leaves 10 µs for each push
    // here, and 50 µs in the smaller flood.
    floodOf(500'000, "500,000");
}

}  // namespace bench
