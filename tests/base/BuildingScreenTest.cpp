/*
 * Tests what a player sees on two building screens. The upgrade pane is read through the red
 * labels that mark missing resources, and the factory list through the size and width of its
 * names. Both tests build the real widgets and walk their node trees, so they depend on node names
 * and on the red colour, not on positions.
 */
#include "base/buildings/BuildingUpgradePane.h"
#include "base/buildings/ResBuildingCreateLayer.h"
#include "base/maps/Plot.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Kit.h"
#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using enum BuildingType;
using testing::ElementsAre;
using testing::IsEmpty;

class BuildingScreen : public test::PlayerTest {
protected:
    // Puts the command centre at level 9, above the laboratory of level 8 that the first test
    // loads.
    BuildingScreen() { CommandCenterData::getInstance().setLevel(9); }

    static std::vector<std::string> redTexts(const Node& node) {
        std::vector<std::string> texts;
        const auto* label = dynamic_cast<const Label*>(&node);
        // A label counts if it is visible itself. A hidden node does not end the walk, so its
        // children are still looked at.
        if (label && label->isVisible() && label->style().color == color::kRed) texts.push_back(label->text());
        for (const Node* child : node.children()) std::ranges::move(redTexts(*child), std::back_inserter(texts));
        return texts;
    }

    static std::vector<std::string> redTextsFor(const BuildingPtr& building) {
        // The pane lives just for this call, so a second call shows the state of that moment. The
        // texts are returned as copies.
        BuildingUpgradePane pane({900, 480}, {});
        pane.show(building, false);
        return redTexts(pane);
    }
};

TEST_F(BuildingScreen, MarksWhatIsShortUnlessTheUpgradeIsPaid) {
    hero.setHeroData({100, 100, 100, 0, 0});
    BuildingData::initBuildingData(json("[[6, 8, 0, 0]]"));
    const BuildingPtr laboratory = hero.getBuildingByType(Laboratory).at(0);
    // The list must match whole, so one more red text for some other requirement would fail as
    // well.
    EXPECT_THAT(redTextsFor(laboratory), ElementsAre("100", "100", "100"));

    // A running countdown under the building's own ID marks the upgrade as begun. The resources
    // are unchanged, yet nothing is red any more.
    timers.pushBack({600, Laboratory, 0, laboratory->getAutoID()});
    EXPECT_THAT(redTextsFor(laboratory), IsEmpty());
}

/// The first node of that name under `root`, depth first.
const Node* findNamed(const Node& root, std::string_view name) {
    // The root itself is not tested. A child is checked before its own descendants, and those
    // before its next sibling.
    for (const Node* child : root.children()) {
        if (child->name() == name) return child;
        if (const Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(BuildingScreen, TheFactoryListSetsItsNamesInOneSizeThatTheLongestFits) {
    using enum LanguageType;
    for (const LanguageType language : {English, TraditionalChinese, German, Russian}) {
        Locallanguage::choose(language);
        auto& list = Director::get().scene().add(std::make_unique<ResBuildingCreateLayer>(PlotKind::Normal, 1));
        // Empty until the first row sets it. The other rows are compared with that size, and it
        // starts empty again for the next language.
        std::optional<float> size;
        float widest = 0;
        for (const char* row : {"factory2", "factory3", "factory4"}) {
            const auto& name = *findNamed(list, row)->child<Label>("name");
            SCOPED_TRACE(name.text());
            if (!size) size = name.style().size;
            EXPECT_EQ(name.style().size, *size);
            // Set at that size whole: no name is shrunk any further on its own.
            TextStyle whole = name.style();
            // Without the limit the text is measured unshrunk, so a name narrower than this was
            // reduced on its own.
            whole.limit = {};
            EXPECT_NEAR(name.width(), Label::measure(name.text(), whole).width, 0.5f);
            EXPECT_LE(name.width(), name.style().limit.width);
            widest = std::max(widest, name.width());
        }
        // Smaller than the full size only as far as the longest needs.
        const float room = findNamed(list, "factory2")->child<Label>("name")->style().limit.width - 0.5f;
        // A size below 24 is justified only if the widest name then nearly fills its room; a gap
        // of more than 1 would mean that the names were shrunk too far.
        if (*size < 24) EXPECT_NEAR(widest, room, 1) << static_cast<int>(language);
        list.remove();
        Director::get().update(0.1f);
    }
}

}  // namespace
}  // namespace game
