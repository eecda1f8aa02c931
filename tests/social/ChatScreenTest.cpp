/*
 * Checks that the chat screen follows the stored lines by changing as few rows as it can. Lines go
 * straight into the chat data, and the screen catches up when the director runs a frame, so each
 * check comes after one.
 */
#include "engine/widgets/ListView.h"
#include "shell/kit/Kit.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatLayer.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

class ChatScreen : public test::DeviceTest {
protected:
    ChatScreen() { ChatData::destroyInstance(); }
    ~ChatScreen() override { ChatData::destroyInstance(); }

    // The number is the message itself, which lets a test read the order of lines off the rows.
    static void say(int number) {
        const Json line{{"heroInfo", Json::array({5, 3, "Ada", 20, 9000, 1, "DE"})},
                        {"chatType", ChatType::World},
                        {"message", std::to_string(number)}};
        ChatData::getInstance().translation_Chat_Conent(line.dump(), "");
    }

    static void frame() { Director::get().update(1.f / 60); }

    static std::vector<std::string> rowTexts(const ListView& rows) {
        std::vector<std::string> texts;
        // A row shows several texts; the message is the last of them.
        for (int index = 0; index < rows.rowCount(); ++index) texts.push_back(shownTexts(*rows.row(index)).back());
        return texts;
    }
};

TEST_F(ChatScreen, ANewLineAddsOneRowAndTheOldestGoes) {
    const Weak<ChatLayer> screen = present<ChatLayer>(z::kHud);
    auto& rows = *screen->panel().child<ListView>("lines");
    const Label& hint = *screen->panel().child<Label>("emptyChat");
    frame();
    EXPECT_TRUE(hint.isVisible());

    for (int number = 0; number < 11; ++number) say(number);
    frame();
    ASSERT_EQ(rows.rowCount(), 11);
    EXPECT_FALSE(hint.isVisible());
    const Node* second = rows.row(1);
    const Node* newest = rows.row(10);

    say(11);
    say(12);
    frame();
    ASSERT_EQ(rows.rowCount(), 11);
    // The rows that stay are the same nodes: nothing but the new lines was built.
    EXPECT_EQ(rows.row(8), newest);
    EXPECT_NE(rows.row(0), second);
    EXPECT_EQ(rowTexts(rows).front(), "2");
    EXPECT_EQ(rowTexts(rows).back(), "12");

    // A list emptied and filled anew is shown anew.
    ChatData::getInstance().clearAllChatRecord();
    frame();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(hint.isVisible());
    say(20);
    frame();
    EXPECT_EQ(rowTexts(rows), std::vector<std::string>{"20"});
}

}  // namespace
}  // namespace game
