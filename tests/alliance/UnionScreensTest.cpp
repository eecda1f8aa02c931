/*
 * Builds alliance screens for several languages and measures the labels they really lay out, so
 * that a long translation cannot shrink, cut or confuse a text unnoticed. The helpers search the
 * node tree by text or by type. The language and the scene are shared by the whole program, so the
 * tests choose a language and clear the scene before building a screen, and go back to English at
 * the end.
 */
#include <cmath>

#include "alliance/UnionAwardLayer.h"
#include "alliance/dungeon/UnionPveAtkLayer.h"
#include "base/Hero.h"
#include "shell/kit/Kit.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using UnionScreens = test::DeviceTest;

/// The label that reads `text`, or null.
const Label* labelReading(const Node& node, const std::string& text) {
    // A node is tested before its children, so the first match in depth-first order wins. The text
    // must match exactly, including any colon or space.
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) return label;
    for (const Node* child : node.children()) {
        if (const Label* found = labelReading(*child, text)) return found;
    }
    return nullptr;
}

template <class T>
void collect(Node& node, std::vector<T*>& found) {
    // Takes the start node too if it has the type, and goes on below a match, so nested matches
    // are found as well. The caller's vector is appended to, not cleared.
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    for (Node* child : node.children()) collect(*child, found);
}

TEST_F(UnionScreens, TheWaysIntoAnAllianceReadAlikeInEveryLanguage) {
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        // Empties the scene before the next screen is shown, so the searches below cannot find a
        // label left by the previous language.
        Director::get().scene().removeChildren();
        present<UnionAwardLayer>(z::kPopup);
        const Label* create = labelReading(Director::get().scene(), tr("L_cjlm"));
        const Label* join = labelReading(Director::get().scene(), tr("L_jrlm"));
        ASSERT_TRUE(create && join) << tr("L_cjlm");
        // A caption that was shrunk to fit would be lower than its neighbour, so equal heights
        // show one text size for both. The parents' widths are compared for the same reason.
        EXPECT_FLOAT_EQ(create->height(), join->height()) << create->text() << " / " << join->text();
        EXPECT_FLOAT_EQ(create->parent()->width(), join->parent()->width()) << create->text();
    }
    Locallanguage::choose(LanguageType::English);
}

// Where the benefits run past their box, its foot falls between two lines of a text, never through one.
TEST_F(UnionScreens, TheRewardsBenefitsEndOnAWholeLine) {
    for (const LanguageType language : {LanguageType::English, LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        Director::get().scene().removeChildren();
        present<UnionAwardLayer>(z::kPopup);
        std::vector<ListView*> lists;
        collect(Director::get().scene(), lists);
        ASSERT_EQ(lists.size(), 1U);
        // No frame has run since the screen was shown, so the list is laid out by hand before
        // boxes are read from it.
        lists.front()->layOut();
        const Rect view = lists.front()->worldBox();
        std::vector<Label*> labels;
        collect(lists.front()->content(), labels);
        for (const Label* label : labels) {
            const Rect box = label->worldBox();
            const float shown = box.intersection(view).size.height;
            // Skips a label that is wholly outside the view or wholly inside it, with half a point
            // allowed for rounding. What remains is cut by an edge of the box.
            if (shown <= 0 || shown >= box.size.height - 0.5f) continue;
            // The height of one unwrapped line, brought to world size. A label 60 high that is
            // drawn 30 high has a scale of 0.5, so a line of 20 counts as 10.
            const float line = Label::measure("Ag", label->style().with(&TextStyle::wrapWidth, 0.0f)).height *
                               box.size.height / label->height();
            const float lines = shown / line;
            // The visible part must be a whole number of lines: 3.02 passes, while 2.5 would mean
            // that the edge runs through a line.
            EXPECT_NEAR(lines, std::round(lines), 0.05f) << label->text();
        }
    }
    Locallanguage::choose(LanguageType::English);
}

// A dungeon item's toggle sets both of its captions, the one for using the item and the one for putting it back, at
// their full size.
TEST_F(UnionScreens, ADungeonItemsToggleHoldsBothCaptionsWhole) {
    constexpr int kItemType = 2;
    constexpr int kItem = 10;
    // The item has to be in the backpack before the screen is built. The hero is a singleton, so
    // the same call with false takes it out again after the loop.
    Hero::getInstance().setGoodsTopack(kItemType, kItem, true, 1);
    for (const LanguageType language :
         {LanguageType::English, LanguageType::TraditionalChinese, LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        Director::get().scene().removeChildren();
        auto& screen = Director::get().scene().add(std::make_unique<UnionPveAtkLayer>(1, 4));
        std::vector<ui::Button*> buttons;
        collect(screen, buttons);
        // The button's name ends in the item's number, so this text must change together with
        // kItem.
        const auto toggle = std::ranges::find(buttons, "use10", &Node::name);
        ASSERT_NE(toggle, buttons.end());
        for (const std::string_view key : {"L_shiyong", "L_fq"}) {
            // Read anew on each pass, because the click at the end of the pass changes the
            // caption. The second click puts the toggle back.
            const Label* caption = (*toggle)->caption();
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->text(), tr(key));
            // Compares with the text measured in the plain caption style. A caption reduced to fit
            // its button would come out lower.
            EXPECT_FLOAT_EQ(caption->height(), Label::measure(tr(key), ui::Button::kCaptionStyle).height) << tr(key);
            (*toggle)->click();
        }
    }
    Hero::getInstance().setGoodsTopack(kItemType, kItem, false, 1);
    Locallanguage::choose(LanguageType::English);
}

// The donation ranking counts what was given since it last started over; a member's card shows the contribution left
// to spend in the shop. The two figures differ, so their names must too.
TEST_F(UnionScreens, TheDonatedAndTheSpendableContributionAreNamedApart) {
    const auto withoutColon = [](std::string text) {
        for (const std::string_view colon : {":", "\uFF1A"}) {
            // Cuts by bytes: the full-width colon takes three in UTF-8, and its view's size says
            // so.
            if (text.ends_with(colon)) text.resize(text.size() - colon.size());
        }
        return text;
    };
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        Locallanguage::choose(language);
        const std::string donated = tr("L_zgx");
        const std::string spendable = withoutColon(tr("L_ugx"));
        // Looks both ways, since a mere inequality would accept a name that is the other one with
        // a word added.
        EXPECT_EQ(donated.find(spendable), std::string::npos) << donated << " / " << spendable;
        EXPECT_EQ(spendable.find(donated), std::string::npos) << donated << " / " << spendable;
    }
    Locallanguage::choose(LanguageType::English);
}

}  // namespace
}  // namespace game
