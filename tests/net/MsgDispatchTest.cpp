/*
 * Drives a message bus by hand, one `deliver` for each frame. A message posted between frames
 * waits through the first dispatch and reaches the receivers in the second. Receivers are
 * registered under an owner and note what they hear as text, so one comparison checks the message,
 * the receiver and the order.
 */
#include "net/MsgDispatch.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum DispatchMsgType;
using testing::ElementsAre;
using testing::IsEmpty;

class MsgDispatchTest : public testing::Test {
protected:
    void listen(const engine::Owner& owner, const std::string& name) {
        // The note is the name and the message's number, so "a9" is receiver a hearing
        // MarchesChanged.
        bus.listen(owner, [this, name](DispatchMsgType message) {
            heard.push_back(name + std::to_string(static_cast<int>(message)));
        });
    }

    std::vector<std::string> deliver() {
        bus.dispatchMsgUpdate();
        return std::exchange(heard, {});
    }

    MsgDispatch bus;
    engine::Owner first;
    engine::Owner second;
    std::vector<std::string> heard;
};

TEST_F(MsgDispatchTest, DeliversEachMessageOnceInTheSecondFrame) {
    listen(first, "a");
    bus.listen(second, {WoundedChanged, NewMail}, [this] { heard.push_back("wounded"); });
    for (const auto message : {MarchesChanged, WoundedChanged, MarchesChanged}) bus.insertMsg(message);
    EXPECT_THAT(deliver(), IsEmpty());

    // Posted while the first batch still waits, so it isn't merged with that batch and comes a
    // frame later.
    bus.insertMsg(MarchesChanged);
    EXPECT_THAT(deliver(), ElementsAre("a9", "a10", "wounded"));
    EXPECT_THAT(deliver(), ElementsAre("a9"));
    EXPECT_TRUE(bus.isIdle());
}

TEST_F(MsgDispatchTest, ReceiversMayComeAndGoDuringADelivery) {
    auto doomed = std::make_unique<engine::Owner>();
    engine::Owner newcomer;
    // On message 3 this receiver destroys one owner, drops itself and adds another. The destroyed
    // one hears nothing, and the newcomer starts with message 4. NewMail, posted from inside the
    // delivery, comes out in the next frame.
    bus.listen(first, [&](DispatchMsgType) {
        doomed.reset();
        bus.removeMsgReceive(first);
        listen(newcomer, "new");
        bus.insertMsg(NewMail);
    });
    listen(*doomed, "doomed");
    listen(second, "b");
    bus.insertMsg(SocketConnected);
    bus.insertMsg(Authorized);
    deliver();
    EXPECT_THAT(deliver(), ElementsAre("b3", "b4", "new4"));
    EXPECT_THAT(deliver(), ElementsAre("b16", "new16"));
}

TEST_F(MsgDispatchTest, ClearingKeepsMessagesForTheNextReceivers) {
    listen(first, "old");
    bus.insertMsg(ResourcesChanged);
    deliver();
    bus.clearMsgReceive();
    listen(second, "new");
    EXPECT_THAT(deliver(), ElementsAre("new1"));
}

}  // namespace
}  // namespace game
