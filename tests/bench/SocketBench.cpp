#include <benchmark/benchmark.h>

#include "net/SocketChat.h"
#include "tests/support/LoopbackPeer.h"

namespace game::test {
namespace {

/// The main thread's share of 1,000 pushes that have queued up between two frames. The budget is one frame: 16 ms.
void ThousandQueuedPushes(benchmark::State& state) {
    const std::string mixture[] = {
        replyWire("updateResource", R"({"getIron":120,"getOil":80,"getCrystal":40,"getVirus":5,"getInfect":1})"),
        replyWire("updateBattlePower", R"({"battlePower":123456,"maxArmyNum":240})"),
        replyWire("newEmail",
                  R"({"backCode":-1,"id":7,"sender":"Ada","time":"12:00","title":"SGVsbG8=","haveRead":0})"),
        replyWire("actBestKingRank", R"({"rank":12})"),
    };
    constexpr size_t kPushes = 1000;
    std::string burst;
    for (size_t i = 0; i < kPushes; ++i) burst += mixture[i % std::size(mixture)];

    LoopbackPeer peer;
    SocketChat& socket = SocketChat::getInstance();
    socket.linkSockt(LoopbackPeer::kHost, peer.port());
    peer.accept();
    for (auto _ : state) {
        state.PauseTiming();
        const auto expected = socket.traffic().received + kPushes;
        peer.write(burst);
        if (!eventually([&] { return socket.traffic().received == expected; })) {
            state.SkipWithError("the pushes did not arrive");
            break;
        }
        state.ResumeTiming();
        socket.updateProcessData();
    }
    socket.changeAccount();
}
BENCHMARK(ThousandQueuedPushes)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace game::test
