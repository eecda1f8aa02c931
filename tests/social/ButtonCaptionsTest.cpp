#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/kit/Kit.h"
#include "social/chat/ChatObjictInfo.h"
#include "social/mail/EMailLayer.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using ButtonCaptions = test::DeviceTest;

void collect(Node& node, std::vector<ui::Button*>& found) {
    if (auto* button = dynamic_cast<ui::Button*>(&node)) found.push_back(button);
    for (Node* child : node.children()) collect(*child, found);
}

/// The buttons of a screen that carry a caption, or only those of the names given.
std::vector<ui::Button*> captionedButtons(Node& screen, const std::vector<std::string>& names) {
    std::vector<ui::Button*> buttons;
    collect(screen, buttons);
    std::erase_if(buttons, [&names](const ui::Button* button) {
        return !button->caption() || (!names.empty() && std::ranges::find(names, button->name()) == names.end());
    });
    return buttons;
}

/// Whether the caption is set at the size of its style, not shrunk into its button.
bool atFullSize(const ui::Button& button) {
    const Label& caption = *button.caption();
    const float full = Label::measure(caption.text(), caption.style().with(&TextStyle::limit, Size{})).height;
    return caption.height() >= full - 0.01f;
}

// Buttons that stand side by side set their captions alike, at full size, in the languages with the longest words.
TEST_F(ButtonCaptions, NeighboursShowTheirCaptionsWhole) {
    const ChatDataStruct line{.text = "Hello", .senderName = "Kitsune", .senderLevel = 30, .senderId = 7};
    struct Screen {
        const char* name;
        std::function<Node&()> open;
        /// None for all of them.
        std::vector<std::string> buttons;
    };
    const std::vector<Screen> screens{
        {"player card", [&line]() -> Node& { return present<ChatObjictInfo>(z::kAlert, line); }, {}},
        {"friend's card",
         []() -> Node& {
             return present<ChatObjictInfo>(z::kAlert, FriendsDataInfo{.name = "Kitsune", .id = 7}, true);
         },
         {}},
        {"mail", []() -> Node& { return present<EMailLayer>(z::kPopup); }, {"write", "clear"}},
    };
    for (const LanguageType language :
         {LanguageType::English, LanguageType::TraditionalChinese, LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        for (const auto& [name, open, names] : screens) {
            Director::get().scene().removeChildren();
            const std::vector<ui::Button*> buttons = captionedButtons(open(), names);
            ASSERT_GE(buttons.size(), 2U) << name;
            for (const ui::Button* button : buttons) {
                EXPECT_TRUE(atFullSize(*button)) << name << ": " << button->caption()->text();
                EXPECT_FLOAT_EQ(button->width(), buttons.front()->width()) << name << ": " << button->caption()->text();
            }
        }
    }
    Locallanguage::choose(LanguageType::English);
}

}  // namespace
}  // namespace game
