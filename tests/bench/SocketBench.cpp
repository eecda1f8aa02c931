#include "net/SocketChat.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Figures.h"
#include "tests/support/LoopbackPeer.h"

namespace bench {

using namespace game::test;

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
        const auto expected = socket.traffic().received + kPushes;
        peer.write(burst);
        require(eventually([&] { return socket.traffic().received == expected; }), "the pushes did not arrive");
        seconds.add(cpuSecondsOf([&] { socket.updateProcessData(); }));
    }
    socket.changeAccount();
    report("Handling 1,000 pushes that have queued up between two frames", seconds.mean(), {16, kMilliseconds});
}

}  // namespace bench
