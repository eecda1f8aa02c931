#include "alliance/UnionAwardLayer.h"
#include "shell/kit/Kit.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using UnionScreens = test::DeviceTest;

/// The label that reads `text`, or null.
const Label* labelReading(const Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) return label;
    for (const Node* child : node.children()) {
        if (const Label* found = labelReading(*child, text)) return found;
    }
    return nullptr;
}

TEST_F(UnionScreens, TheWaysIntoAnAllianceReadAlikeInEveryLanguage) {
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        Director::get().scene().removeChildren();
        present<UnionAwardLayer>(z::kPopup);
        const Label* create = labelReading(Director::get().scene(), tr("L_cjlm"));
        const Label* join = labelReading(Director::get().scene(), tr("L_jrlm"));
        ASSERT_TRUE(create && join) << tr("L_cjlm");
        EXPECT_FLOAT_EQ(create->height(), join->height()) << create->text() << " / " << join->text();
        EXPECT_FLOAT_EQ(create->parent()->width(), join->parent()->width()) << create->text();
    }
    Locallanguage::choose(LanguageType::English);
}

}  // namespace
}  // namespace game
