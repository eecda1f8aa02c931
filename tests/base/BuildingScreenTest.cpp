#include "base/buildings/BuildingUpgradePane.h"
#include "shell/kit/Kit.h"
#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using enum BuildingType;
using testing::ElementsAre;
using testing::IsEmpty;

class BuildingScreen : public test::PlayerTest {
protected:
    BuildingScreen() { CommandCenterData::getInstance().setLevel(9); }

    static std::vector<std::string> redTexts(const Node& node) {
        std::vector<std::string> texts;
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->isVisible() && label->style().color == color::kRed) texts.push_back(label->text());
        for (const Node* child : node.children()) std::ranges::move(redTexts(*child), std::back_inserter(texts));
        return texts;
    }

    static std::vector<std::string> redTextsFor(const BuildingPtr& building) {
        BuildingUpgradePane pane({900, 480}, {});
        pane.show(building, false);
        return redTexts(pane);
    }
};

TEST_F(BuildingScreen, MarksWhatIsShortUnlessTheUpgradeIsPaid) {
    hero.setHeroData({100, 100, 100, 0, 0});
    BuildingData::initBuildingData(json("[[6, 8, 0, 0]]"));
    const BuildingPtr laboratory = hero.getBuildingByType(Laboratory).at(0);
    EXPECT_THAT(redTextsFor(laboratory), ElementsAre("100", "100", "100"));

    timers.pushBack({600, Laboratory, 0, laboratory->getAutoID()});
    EXPECT_THAT(redTextsFor(laboratory), IsEmpty());
}

}  // namespace
}  // namespace game
