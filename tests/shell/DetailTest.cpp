#include "commander/rules/GeneDungeon.h"
#include "commander/rules/Skills.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Buttons.h"
#include "tests/support/PlayerTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class DetailPopup : public test::PlayerTest {
protected:
    static std::vector<std::string> redTexts(const Node& node) {
        std::vector<std::string> texts;
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->style().color == color::kRed) texts.push_back(label->text());
        for (const Node* child : node.children()) std::ranges::move(redTexts(*child), std::back_inserter(texts));
        return texts;
    }
};

TEST_F(DetailPopup, OnlyWhatThePlayerLacksIsRed) {
    constexpr std::int64_t kPlenty = 900'000'000;
    hero.setHeroData({kPlenty, kPlenty, kPlenty, 40, 0});
    hero.setHeroLevel(10);
    CommandCenterData::getInstance().setLevel(9);

    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(BuildingType::Laboratory, 8)), IsEmpty());
    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(BuildingType::Laboratory, 9)), ElementsAre("LV.9"));
    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(BuildingType::CommandCenter, 9)), IsEmpty());

    const auto research =
        DetailedMsgLayer::create(LabResDataStruct{.type = ResearchType{1}, .level = 9, .needIron = 5, .needVirus = 41});
    EXPECT_THAT(redTexts(*research), ElementsAre("40"));
    EXPECT_THAT(shownTexts(*research), Not(Contains(tr("J_sy"))));
    EXPECT_THAT(shownTexts(*research), Not(Contains(tr("L_kjdjE"))));

    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(SkillsData{.type = 1, .level = 9})),
                ElementsAre(tr("L_xqkjzz", {{"num", 10}})));
    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(GeneCopyStruct{.star = 2, .id = 1})), ElementsAre(tr("L_dd3x")));
    EXPECT_THAT(redTexts(*DetailedMsgLayer::create(GeneCopyStruct{.star = 3, .id = 2})),
                ElementsAre(tr("L_wjdjdd", {{"level", 11}})));
}

TEST_F(DetailPopup, TheFirstTouchClosesItAndTheSecondGoesThrough) {
    Director& director = Director::get();
    int clicks = 0;
    const Node& below = director.scene().add(ui::button("secLVsBn01.png", [&] { ++clicks; }), centered());
    const Weak<Node> popup = present(DetailedMsgLayer::create("Help"), z::kAlert);
    for (const int expected : {0, 1}) {
        director.update(0.01f);
        director.touchBegan(0, below.worldBox().center());
        director.touchEnded(0, below.worldBox().center());
        EXPECT_EQ(clicks, expected);
    }
    EXPECT_TRUE(popup);
    director.update(0.3f);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace game
