/*
 * Drives the sandbox server's frame over a real local socket, with a virtual clock in place of
 * waiting. A test registers its own handlers, sends commands through the client and compares the
 * lines that come back, in order. Registry, transcript, world and server share state: the registry
 * supplies the handlers, the transcript may override a reply, and the world's timers run when
 * arrivals are collected or a test asks for it.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "net/Connection.h"
#include "sandbox/Features.h"
#include "sandbox/GameServer.h"
#include "sandbox/Transcript.h"
#include "tests/support/LoopbackPeer.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A world with no features but those that a test installs, and a client on its socket.
class SandboxFrame : public testing::Test {
protected:
    // Midday, in seconds, of day 20,000, so the next midnight lies 12 hours ahead.
    static constexpr double kNoon = 20'000 * 86'400.0 + 12 * 3600;

    SandboxFrame() {
        // The clock turns virtual before the world is built, so the world begins at noon. The
        // server must listen before the client can connect to the port it returns.
        engine::Clock::useVirtualTime(kNoon);
        world.emplace(Options{}, registry);
        server.emplace(*world, transcript);
        client.emplace("127.0.0.1", server->listen());
    }
    ~SandboxFrame() override { engine::Clock::useSystemTime(); }

    /// Everything that has reached the client once the line is quiet, as "name text".
    std::vector<std::string> arrivals() {
        // Timers and server are run again and again until the traffic counted at both ends agrees.
        // Stopping earlier could miss messages still under way.
        EXPECT_TRUE(test::eventually([&] {
            world->runDueTimers();
            server->update();
            return server->traffic().mirrors(client->traffic());
        }));
        std::vector<std::string> lines;
        for (const Envelope& envelope : client->takeNews().arrived) {
            lines.push_back(envelope.name.substr(kReplyKeyPrefix.size()) + " " + envelope.text);
        }
        return lines;
    }

    // The result also holds pushes that were waiting before the command, not just its own reply.
    std::vector<std::string> ask(std::string command, const Json& body = {}) {
        client->send({std::move(command), body.dump()});
        return arrivals();
    }

    Player& logIn() {
        Player& player = world->createPlayer("1");
        // The reply to the login is read and dropped here, so it does not turn up in a test's
        // first expectation.
        ask("authorization", {{"heroid", player.id()}});
        return player;
    }

    Registry registry;
    Transcript transcript;
    std::optional<World> world;
    std::optional<GameServer> server;
    std::optional<Connection> client;
};

TEST_F(SandboxFrame, ServesOnlyAnAuthorisedPlayerWithWhatTheFeaturesContribute) {
    struct Purse {
        int gems = 0;
    };
    registry.onNewPlayer([](Player& player) { player.state<Purse>().gems = 5; });
    registry.onPersonalData([](Player& player, Json& data) { data.set("gems", player.state<Purse>().gems); });
    registry.cheat("gems", [](Player& player, const Json& gems) { player.state<Purse>().gems += gems.asInt(); });
    registry.on(SocketRequestType::Chat, [](Player&, const Json&) { return noReply(); });
    // The cheat comes before any player exists and still reaches those created later: 5 gems from
    // the start plus 10 make 15.
    ASSERT_TRUE(world->cheat("gems", 10));

    EXPECT_THAT(ask("chat"), ElementsAre(R"(chat {"backCode":401})"));
    EXPECT_THAT(ask("authorization", {{"heroid", "nobody"}}), ElementsAre(R"(authorization {"backCode":401})"));
    EXPECT_THAT(ask("authorization", {{"heroid", world->createPlayer("1").id()}}),
                ElementsAre(R"(authorization {"backCode":-1,"gems":15})"));
    // The same command that was refused with 401 before the login now reaches its handler, which
    // chooses to send nothing.
    EXPECT_THAT(ask("chat"), IsEmpty());
}

TEST_F(SandboxFrame, OrdersPushesAroundTheReplyUnlessTheReplyIsScripted) {
    registry.on(GameOperateType::BuyPower, [](Player& player, const Json&) -> Json {
        // The later push is made first on purpose: the order on the wire follows from the kind of
        // push, not from the order of the calls.
        player.push("after");
        player.pushBeforeReply("before");
        return {{"power", 5}};
    });
    registry.onFact<RequestServed>([](Player& player, const RequestServed& request) {
        if (request.is(GameOperateType::BuyPower)) player.push("counted", {{"power", request.reply["power"]}});
    });
    logIn();
    // Scripts are filed under the reply's name, not the command's, and used up one per request:
    // silence first, then a refusal. The third request finds none left and gets the handler's
    // reply with its pushes.
    transcript.script({"buyPower", std::nullopt});
    transcript.script({"buyPower", refuse(3)});

    const Json buy{{"type", GameOperateType::BuyPower}};
    EXPECT_THAT(ask("gameOperate", buy), IsEmpty());
    EXPECT_THAT(ask("gameOperate", buy), ElementsAre(R"(buyPower {"backCode":3})"));
    EXPECT_THAT(ask("gameOperate", buy),
                ElementsAre(R"(before {"backCode":-1})", R"(buyPower {"backCode":-1,"power":5})",
                            R"(after {"backCode":-1})", R"(counted {"backCode":-1,"power":5})"));
}

TEST(SandboxTranscript, KeepsTheLatestRequestsAndStillAnswersAsScripted) {
    Transcript two(2);
    Transcript none(0);
    for (Transcript* transcript : {&two, &none}) {
        transcript->script({"buyPower", refuse(3)});
        // The result tells whether a scripted answer was found. That must work even with a
        // capacity of 0, where no request is kept.
        EXPECT_FALSE(transcript->record({.name = "chat"}));
        EXPECT_TRUE(transcript->record({.name = "buyPower"}));
        EXPECT_FALSE(transcript->record({.name = "mail"}));
    }
    std::vector<std::string> kept;
    for (const Request& request : two.requests()) kept.push_back(request.name);
    EXPECT_THAT(kept, ElementsAre("buyPower", "mail"));
    EXPECT_THAT(none.requests(), IsEmpty());
}

TEST_F(SandboxFrame, TimersKeepTheirPaceAcrossAJumpOfTheClock) {
    std::vector<int> moments;
    const auto note = [&] { moments.push_back(static_cast<int>(world->now() - kNoon)); };
    Timer chained;
    // Trace of the jump by 30 seconds: the timer at 5 fires, the one at 20 starts another due at
    // 40, and the one shortened from 100 by 75 fires at 25. The one at 10 was cancelled.
    world->after(20, [&] { chained = world->after(20, note); });
    world->after(10, note).cancel();
    world->after(100, note).shorten(75);
    world->after(5, note);

    engine::Clock::advance(30);
    world->runDueTimers();
    // The chained timer counts from 20, when its parent was due, not from the jump's end at 30, so
    // 10 seconds are left. Finishing it notes the moment 30, and finishing it twice does so once.
    EXPECT_EQ(chained.remaining(), 10);
    chained.finishNow();
    chained.finishNow();
    EXPECT_THAT(moments, ElementsAre(5, 25, 30));
}

TEST_F(SandboxFrame, SettingTheDeviceClockMovesNoTimeOfTheServer) {
    logIn();
    const Timer timer = world->after(60, [] {});
    // The device clock leaps a day ahead, then two days back, while 2 x 20 seconds really pass.
    // The timer drops from 60 to 20 and the server's time moves by 40.
    for (const double jump : {86'400.0, -2 * 86'400.0}) {
        engine::Clock::jump(jump);
        engine::Clock::advance(20);
        EXPECT_THAT(arrivals(), IsEmpty()) << "no midnight has passed on the server";
    }
    EXPECT_EQ(timer.remaining(), 20);
    EXPECT_DOUBLE_EQ(world->now(), kNoon + 40);
}

TEST_F(SandboxFrame, EachMidnightStartsOneNewDay) {
    int days = 0;
    registry.onNewDay([&](Player&) { ++days; });
    logIn();
    engine::Clock::advance(12 * 3600 - 1);
    EXPECT_THAT(arrivals(), IsEmpty());
    engine::Clock::advance(1);
    EXPECT_THAT(arrivals(), ElementsAre(testing::StartsWith("serverResetEveryDay")));
    // One step over two midnights must still give each its own new day, which brings the total to
    // 3.
    engine::Clock::advance(2 * 86'400);
    arrivals();
    EXPECT_EQ(days, 3);
}

}  // namespace
}  // namespace sandbox
