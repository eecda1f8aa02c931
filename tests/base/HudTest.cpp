/*
 * Tests the texts, pictures and sizes on the base screen's edges: the queues for building,
 * breeding, research and marches, the bottom bar and the rise in battle power. The label functions
 * read shared singletons, so a test puts countdowns or missions into them and asks for the text.
 * The layout tests go through several languages and compare real label boxes. Widgets refresh as
 * frames run, which is why the tests advance the director by hand.
 */
#include "base/Hero.h"
#include "base/hud/BottomMenu.h"
#include "base/hud/QueueColumn.h"
#include "base/hud/QueueLabels.h"
#include "base/power/BattlePowerChange.h"
#include "base/rules/BuildSeats.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "tests/support/ModelTest.h"
#include "world/MissionData.h"

namespace game {
namespace {

using enum BuildingType;
using testing::Contains;

class HudTest : public ModelTest {
protected:
    // Clears before and after each test, as the models are singletons that outlive the fixture.
    // Something left in a queue would change the counts in the next test.
    HudTest() { reset(); }
    ~HudTest() override { reset(); }

    void reset() {
        countdowns.clearAllVector();
        hero.clearBuildingData();
        hero.setHadBuyBuild(0);
        MissionData::destroyInstance();
    }

    Hero& hero = Hero::getInstance();
    TimeController& countdowns = TimeController::getInstence();
};

TEST(BuildSeats, AreSoldUpToTheVipAllowanceAndTheLastPrice) {
    EXPECT_EQ(nextBuildSeatPrice(0, 1), 50);
    // Two limits end the sale. Here the VIP allowance of 1 is used up; with 5 bought of 9 allowed,
    // the list of prices has run out. A negative count gives no price either.
    EXPECT_EQ(nextBuildSeatPrice(1, 1), std::nullopt);
    EXPECT_EQ(nextBuildSeatPrice(4, 9), 400);
    EXPECT_EQ(nextBuildSeatPrice(5, 9), std::nullopt);
    EXPECT_EQ(nextBuildSeatPrice(-1, 9), std::nullopt);
}

TEST_F(HudTest, AFullBuildQueueShowsItsShortestTime) {
    countdowns.pushBack({90, IronFactory, 1, 201});
    // While a seat is free the label shows busy seats out of the total. Once both are taken it
    // gives the shortest time left, 45 and not 90 seconds.
    EXPECT_EQ(hud::buildQueueLabel(), "1/2");
    countdowns.pushBack({45, OilFactory, 2, 302});
    EXPECT_EQ(hud::buildQueueLabel(), "45s");
    // A bought seat makes three, so the queue has room again and the label goes back to counting.
    hero.setHadBuyBuild(1);
    EXPECT_EQ(hud::buildQueueLabel(), "2/3");
}

TEST_F(HudTest, TheBreedingEntryOpensTheIdleFactoryOrElseTheBest) {
    // Two factories: level 9 at coordinate 0 and level 3 at coordinate 1. With both idle, the
    // higher level is opened.
    BuildingData::initBuildingData(json("[[8, 9, 0, 0], [8, 3, 1, 0]]"));
    EXPECT_EQ(hud::factoryToOpen()->getLevel(), 9);

    countdowns.monsterPushback({.id = 1, .remainTime = 30, .line = 0}, true);
    EXPECT_EQ(hud::breedingLabel(), "1/2");
    EXPECT_EQ(hud::factoryToOpen()->getLevel(), 3);

    countdowns.monsterPushback({.id = 2, .remainTime = 50, .line = 1}, false);
    EXPECT_EQ(hud::breedingLabel(), "30s");
    EXPECT_EQ(hud::factoryToOpen()->getLevel(), 9);
}

TEST_F(HudTest, ACountdownFitsItsEntryInEveryLanguage) {
    BuildingData::initBuildingData(json("[[6, 5, 0, 0]]"));
    auto& column = Director::get().scene().add(std::make_unique<hud::QueueColumn>(40));
    const Node& entry = *column.child("researchItem");
    const auto& label = *entry.child<Label>("label");
    // The band that the picture draws for the text, less a margin at each end.
    const float room = 0.86f * entry.width() - 8;
    using enum LanguageType;
    for (const LanguageType language : {English, SimplifiedChinese, TraditionalChinese, German, Russian}) {
        Locallanguage::choose(language);
        // From a few seconds to more than two days, so that the forms with seconds, minutes, hours
        // and days are tried.
        for (const int seconds : {5, 143, 685, 35'999, 200'000}) {
            // Leaves a single research running, so the label shows the time just set and not that
            // of the previous pass.
            countdowns.clearAllVector();
            countdowns.LabPushback({.researchType = ResearchType{1}, .remainTime = seconds, .totalTime = 900'000},
                                   true);
            // The label was fetched once before the loops. It takes the new time and language when
            // a frame runs.
            Director::get().update(0.2f);
            SCOPED_TRACE(label.text());
            EXPECT_FALSE(label.text().empty());
            EXPECT_LE(label.width(), room);
            EXPECT_NEAR(label.box().center().x, entry.width() / 2, 0.5f);
        }
    }
}

/// The first node of that name under `root`, depth first.
const Node* findNamed(const Node& root, std::string_view name) {
    // Tests the children and not the root, and returns null when the whole tree has no such name.
    for (const Node* child : root.children()) {
        if (child->name() == name) return child;
        if (const Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

/// A caption also keeps clear of the buttons beside its own, so that a frame around its button need not lie on them.
TEST_F(HudTest, TheBottomBarSetsItsCaptionsInOneSizeWithinTheirButtonsAndKeepsThemApart) {
    hero.setHeroLevel(30);
    using enum LanguageType;
    // The rooms that a narrow and a wide window leave the bar.
    for (const float room : {726.f, 900.f}) {
        for (const LanguageType language : {English, TraditionalChinese, German, Russian}) {
            Locallanguage::choose(language);
            auto& bar = Director::get().scene().add(std::make_unique<hud::BottomMenu>(0, room, [](bool) {}));
            const Node& menu = *findNamed(bar, "menu");
            std::optional<Rect> previous;
            std::optional<Rect> previousButton;
            std::optional<float> size;
            // The names follow the bar from left to right, because each button is compared with
            // the one before it.
            for (const char* name :
                 {"story", "genes", "friends", "troops", "mail", "shop", "backpack", "rankings", "settings", "help"}) {
                const auto& caption = *menu.child(name)->child<Label>("caption");
                SCOPED_TRACE(fmt::format("{} in {} points: {}", static_cast<int>(language), room, caption.text()));
                TextStyle whole = caption.style();
                whole.limit = {};
                // Compared with the unlimited width, so a caption that was squeezed on its own
                // fails even if its style names the common size.
                EXPECT_NEAR(caption.width(), Label::measure(caption.text(), whole).width, 0.5f);
                if (!size) size = caption.style().size;
                EXPECT_EQ(caption.style().size, *size);
                const Rect box = caption.worldBox();
                const Rect button = menu.child(name)->worldBox();
                EXPECT_GE(box.left(), button.left());
                EXPECT_LE(box.right(), button.right());
                if (previous) {
                    // Suppose the previous caption ends at 100 and its button at 104. This caption
                    // must then start at 107 or later and its button at 103 or later.
                    EXPECT_GE(box.left() - previous->right(), 4);
                    EXPECT_GE(box.left() - previousButton->right(), 3);
                    EXPECT_GE(button.left() - previous->right(), 3);
                } else {
                    // Nor does the first reach what stands before the bar.
                    EXPECT_GE(box.left() - bar.worldBox().left(), 3);
                }
                EXPECT_LE(box.right(), bar.worldBox().left() + room);
                // Stored after the checks, so that the next caption is compared with this one and
                // not with itself.
                previous = box;
                previousButton = button;
            }
            bar.remove();
            Director::get().update(0.1f);
        }
    }
}

TEST_F(HudTest, TheMarchEntryFollowsTheLastMarchEvenWhenItsRecordIsMissing) {
    countdowns.marchTimePushback({1, 20, MarchState::Marching});
    countdowns.marchTimePushback({2, 75, MarchState::Returning});
    // No mission is loaded, so the picture and the text come from the countdowns alone. The last
    // march decides, although the first has less time left.
    EXPECT_EQ(hud::marchPicture(), "retreat.png");
    EXPECT_EQ(hud::marchLabel(), "1m15s");

    countdowns.updateMissionTime(2, 600, MarchState::Staying);
    EXPECT_EQ(hud::marchPicture(), "seize.png");
    // Without a record the length of the stay is unknown, and it reads as complete.
    EXPECT_EQ(hud::marchLabel(), "100%");
}

TEST_F(HudTest, AStayReadsAsTheShareThatHasPassed) {
    MissionData::getInstance().initMission({{"id", 3},
                                            {"type", MarchType::ResourcePoint},
                                            {"state", MarchState::Staying},
                                            {"remainTime", 600},
                                            {"totalTime", 1000}});
    // 600 of 1000 seconds are left, so 400 have passed.
    EXPECT_EQ(hud::marchLabel(), "40%");
}

TEST_F(HudTest, ARiseInPowerCountsUpToItsTargetShowsTheGainAndLeaves) {
    // The step fits a thirtieth of the gain, rounded, and at least 1: 44 / 30 rounds to 1 and 45 /
    // 30 to 2.
    EXPECT_EQ(BattlePowerChange::stepOf(10), 1);
    EXPECT_EQ(BattlePowerChange::stepOf(44), 1);
    EXPECT_EQ(BattlePowerChange::stepOf(45), 2);

    // Runs frames of a sixtieth of a second, so 120 of them make two seconds. The count is a copy
    // that the lambda uses up.
    const auto play = [](int frames) {
        while (frames-- > 0) Director::get().update(1.f / 60);
    };
    Director::get().scene().add(std::make_unique<BattlePowerChange>()).showBattlePowerChange(1000, 1100);
    play(120);
    EXPECT_THAT(shownTexts(), Contains("1100"));
    EXPECT_THAT(shownTexts(), Contains("+100"));
    play(60);
    // After three seconds in all the display must be gone, the total as well as the gain.
    EXPECT_TRUE(shownTexts().empty());
}

}  // namespace
}  // namespace game
