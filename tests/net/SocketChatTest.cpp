/*
 * Runs the client's socket against a peer on the same machine and checks when requests go out, who
 * gets the replies and when the waiting view ends. A test sends through `socket`, lets the peer
 * answer with `deliver`, and moves the game's time on with `frame`. Callbacks note their names in
 * `called`, which shows both wrong and repeated calls. Much of it is about what must not survive a
 * timeout or a dropped connection.
 */
#include "net/account/LoginLayer.h"
#include "shell/kit/CutomWaitingView.h"
#include "tests/net/ConnectedTest.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocketChatTest : public ConnectedTest {
protected:
    // The drop is first noticed by the connection itself, and only the frame after it lets the
    // game react. Without the wait, that frame could run too early.
    void hangUp() {
        peer.close();
        ASSERT_TRUE(eventually([&] { return !socket.traffic().connected; }));
        frame();
    }

    ReplyCallback note(std::string name) {
        return [this, name](const Reply&) { called.push_back(name); };
    }

    std::vector<std::string> called;
};

TEST_F(SocketChatTest, SendsNothingButTheAuthorizationUntilItIsGranted) {
    // Unconnected, even the authorization is refused. Connected but not yet authorized, it is the
    // only request to go out, hence the single one counted below.
    EXPECT_FALSE(socket.sendInfoToServer(SocketRequestType::Authorization, {}));
    connect();
    EXPECT_FALSE(socket.linkSockt(LoopbackPeer::kHost, peer.port()));
    EXPECT_FALSE(socket.sendInfoToServer(SocketRequestType::Chat, {}, note("chat")));
    socket.sendInfoToServerWithAuto(SocketRequestType::ReceivePower);
    EXPECT_TRUE(socket.sendInfoToServer(SocketRequestType::Authorization, {}, note("authorization")));
    EXPECT_EQ(socket.traffic().sent, 1u);
    EXPECT_FALSE(CutomWaitingView::isWaiting());
}

TEST_F(SocketChatTest, NamesEachRequestByTheWayItIsSent) {
    logIn();
    socket.sendInfoToServer(GameOperateType::BuyPower, {{"times", 2}});
    socket.sendInfoToServer(SocketRequestType::ReceivePower, {});
    socket.sendInfoToServerWithAuto(SocketRequestType::ReceivePower);
    socket.sendInfoToServerWithAuto(SocketRequestType::Chat);
    // An operation is sent as "gameOperate" with its number put in as type. ReceivePower has its
    // name on the wire only when sent by `sendInfoToServerWithAuto`, whose body is empty instead
    // of "{}".
    EXPECT_EQ(peer.read(), requestWire("gameOperate", R"({"type":11,"times":2})"));
    EXPECT_EQ(peer.read(), requestWire("NULL", "{}"));
    EXPECT_EQ(peer.read(), requestWire("receivePower", ""));
    EXPECT_EQ(peer.read(), requestWire("NULL", ""));
    EXPECT_FALSE(CutomWaitingView::isWaiting());
}

TEST_F(SocketChatTest, TheNewestCallbackGetsTheReplyOnceAndAfterTheModels) {
    logIn();
    socket.sendInfoToServer(SocketRequestType::ChangeName, {}, note("older"));
    // Noting the hero's name instead of a fixed text proves that the model was updated before the
    // callback ran.
    socket.sendInfoToServer(SocketRequestType::ChangeName, {},
                            [&](const Reply&) { called.push_back(hero.getHeroNickName()); });
    deliver("somethingElse", kSuccess);
    EXPECT_TRUE(CutomWaitingView::isWaiting());

    deliver("changeName", R"({"backCode":-1,"newName":"Ada"})");
    // The callback went with the first reply, so "Bo" isn't noted.
    deliver("changeName", R"({"backCode":-1,"newName":"Bo"})");
    EXPECT_THAT(called, ElementsAre("Ada"));
    EXPECT_FALSE(CutomWaitingView::isWaiting());
    // Eleven seconds are past the limit of ten, so a timer left running would show its text here.
    frame(11);
    EXPECT_FALSE(shows(tr("L_txcs")));
}

TEST_F(SocketChatTest, ARequestSentByACallbackKeepsItsWaitingViewAndItsTimer) {
    logIn();
    // The callback sends under the very name being answered. Clearing the callback, the view or
    // the timer after this call would wipe out the second request's.
    socket.sendInfoToServer(GameOperateType::BuyPower, {}, [&](const Reply&) {
        socket.sendInfoToServer(GameOperateType::BuyPower, {}, note("second"));
    });
    deliver("buyPower", "not json");
    EXPECT_TRUE(CutomWaitingView::isWaiting());
    frame(10.1f);
    EXPECT_TRUE(shows(tr("L_txcs")));
}

TEST_F(SocketChatTest, TimesOutTenSecondsAfterTheLatestRequest) {
    logIn();
    socket.sendInfoToServer(SocketRequestType::GetEmailList, {}, note("mail"));
    frame(8);
    socket.sendInfoToServer(SocketRequestType::GetReportList, {}, note("reports"));
    // This is 17.9 seconds after the first request but only 9.9 after the second. The next 0.2
    // bring it to 10.1.
    frame(9.9f);
    EXPECT_TRUE(CutomWaitingView::isWaiting());

    frame(0.2f);
    EXPECT_FALSE(CutomWaitingView::isWaiting());
    EXPECT_TRUE(shows(tr("L_txcs")));
    // The two list requests are read away first. What follows is an operation that no test line
    // sent.
    peer.read();
    peer.read();
    EXPECT_EQ(peer.read(), requestWire("gameOperate", R"({"type":12})"));
    deliver("getEmailList", kSuccess);
    EXPECT_THAT(called, IsEmpty());
}

TEST_F(SocketChatTest, NothingOfADroppedConnectionReachesTheNext) {
    logIn();
    for (int i = 0; i < 200; ++i) socket.sendInfoToServer(SocketRequestType::GetEmailList, {}, note("stale"));
    peer.write(replyWire("getEmailList", kSuccess).substr(0, 20));
    hangUp();
    EXPECT_EQ(socket.getConnectState(), ConnectState::Idle);
    EXPECT_TRUE(shows(tr("L_dklj_ser")));
    EXPECT_FALSE(CutomWaitingView::isWaiting());

    // Fails if a queued request goes out first, or the half envelope spoils the reply.
    logIn();
    deliver("getEmailList", kSuccess);
    frame(11);
    EXPECT_THAT(called, IsEmpty());
    EXPECT_FALSE(shows(tr("L_txcs")));
}

TEST_F(SocketChatTest, AnotherLoginIsShownInPlaceOfTheDropThatFollowsIt) {
    logIn();
    // Both replies are written at once, so the second has already been sent when the first is
    // handled. It must be ignored, which the iron left at 0 shows.
    peer.write(replyWire("otherLogin", "") + replyWire("updateResource", R"({"getIron":5})"));
    hangUp();
    EXPECT_TRUE(shows(tr("L_zhqtdl")));
    EXPECT_FALSE(shows(tr("L_dklj_ser")));
    EXPECT_FALSE(socket.getAuthorization());
    EXPECT_EQ(hero.getHeroData().getIron(), 0);
}

TEST_F(SocketChatTest, AConnectionThatEndsRightAfterItsAuthorizationOpensNoBase) {
    logIn();
    hangUp();
    // The bus is run until it is empty, so that messages left from the short login get their
    // chance to open the base. The login layer must still be there afterwards.
    MsgDispatch& bus = MsgDispatch::getInstance();
    while (!bus.isIdle()) bus.dispatchMsgUpdate();
    EXPECT_TRUE(LoginLayer::getInstance());
    EXPECT_TRUE(shows(tr("L_dklj_ser")));
}

TEST_F(SocketChatTest, ARefusedAuthorizationEndsTheWaitAndTheConnection) {
    connect();
    CutomWaitingView::CreateWaitingAction(false);
    deliver("authorization", R"({"backCode":77})");
    EXPECT_FALSE(CutomWaitingView::isWaiting());
    EXPECT_TRUE(shows("77"));
    // An empty read means that the client has closed the connection.
    EXPECT_EQ(peer.read(), "");

    logIn();
    // The connection is already authorized, so a second grant is ignored and its maxArmyNum never
    // reaches the hero.
    deliver("authorization", R"({"backCode":-1,"maxArmyNum":9})");
    EXPECT_EQ(hero.getMaxArmyNumber(), 0);
}

TEST_F(SocketChatTest, AReplyTooLongToTakeEndsItsWaitAloneAndTheGameGoesOn) {
    logIn();
    socket.sendInfoToServer(SocketRequestType::ChangeName, {}, note("refused"));
    ASSERT_TRUE(CutomWaitingView::isWaiting());
    // Its Base64 is a little longer than an envelope may be.
    deliver("changeName", std::string(Envelope::kMaxReplyBytes / 4 * 3, 'n'));
    // Base64 makes four characters of three bytes, so the text alone fills the limit and the rest
    // of the envelope goes over it.
    EXPECT_FALSE(CutomWaitingView::isWaiting());
    EXPECT_TRUE(shows(tr("L_hfgc")));

    // The refused reply used up its request, so a good one under the same name finds no callback.
    // A new request works as usual.
    deliver("changeName", kSuccess);
    EXPECT_THAT(called, IsEmpty());
    socket.sendInfoToServer(SocketRequestType::ChangeName, {}, note("next"));
    deliver("changeName", kSuccess);
    EXPECT_THAT(called, ElementsAre("next"));
    frame(11);
    EXPECT_FALSE(shows(tr("L_txcs")));
    EXPECT_TRUE(socket.traffic().connected);
}

}  // namespace
}  // namespace game::test
