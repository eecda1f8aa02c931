#include <functional>

#include "base/Hero.h"
#include "commander/profile/setNewNameLayer.h"
#include "engine/widgets/EditBox.h"
#include "shell/kit/Kit.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using Rename = test::DeviceTest;

template <class T>
T* first(
    Node& node, const std::function<bool(const T&)>& wanted = [](const T&) { return true; }) {
    if (auto* match = dynamic_cast<T*>(&node); match && wanted(*match)) return match;
    for (Node* child : node.children()) {
        if (T* found = first<T>(*child, wanted)) return found;
    }
    return nullptr;
}

int brightness(Color color) {
    return color.r + color.g + color.b;
}

// The empty box shows the present nickname as a hint, dimmer than a typed name, so that it does not pass for one.
TEST_F(Rename, TheHintIsDimmerThanATypedName) {
    Hero::getInstance().setHeroNickName("Ironbloom");
    EditBox* box = first<EditBox>(present<setNewNameLayer>(z::kPopup));
    ASSERT_NE(box, nullptr);
    const Label* shown =
        first<Label>(*box, std::function([](const Label& label) { return label.text() == "Ironbloom"; }));
    ASSERT_NE(shown, nullptr);
    const Color typed = box->options().style.color;
    EXPECT_LT(brightness(shown->style().color), 3 * brightness(typed) / 4);

    box->insert("Rust");
    EXPECT_EQ(shown->text(), "Rust");
    EXPECT_EQ(shown->style().color, typed);
    Hero::getInstance().setHeroNickName("");
}

}  // namespace
}  // namespace game
