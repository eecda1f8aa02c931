/*
 * Plays the beginner's guide on a real scene, frame by frame, and sends it touches. A node under
 * the guide stands in for the game and records the touches that get past it. The guide's state is
 * shared: the stage is kept in the hero and there is one guide layer at a time. Some tests
 * therefore check what shows and what is let through, others how the stage moves on. Two more
 * cover the rules for what counts as readable on the screen.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/Hero.h"
#include "engine/skeleton/Skeleton.h"
#include "net/account/SetNameLayer.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/Legible.h"
#include "tasks/guide/NewbieGuideLayer.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using namespace NewbieGuideManager;

/// In and outside the hole over the fight's result button.
constexpr Vec2 kInside{568, 50};
constexpr Vec2 kOutside{100, 100};

class NewbieGuideTest : public test::DeviceTest {
protected:
    NewbieGuideTest() {
        hero.setNewBieGuide(NewbieGuideStage::Pve);
        // Swallows every touch that gets to it, so `reached_` is set only when the guide has let
        // one through.
        director.scene()
            .add(std::make_unique<Node>())
            .setTouchListener({
                .began = [](const Touch&) { return Claim::Swallow; },
                .ended = [this](const Touch&) { reached_ = true; },
            });
    }
    // The hero outlives the test, so its stage must not stay behind for the next one.
    ~NewbieGuideTest() override { hero.setNewBieGuide(NewbieGuideStage::Unknown); }

    // Runs whole frames of a sixtieth of a second: 1.4 seconds are 84 updates. Rounding keeps a
    // float just below a whole number from losing a frame.
    void play(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) director.update(1.f / 60);
    }

    // Sends one complete touch. The flag is cleared as it is read, so each call answers for its
    // own touch only.
    bool reachesGame(Vec2 from, Vec2 to) {
        director.touchBegan(0, from);
        director.touchMoved(0, to);
        director.touchEnded(0, to);
        return std::exchange(reached_, false);
    }

    Director& director = Director::get();
    Hero& hero = Hero::getInstance();

private:
    bool reached_ = false;
};

TEST_F(NewbieGuideTest, OnlyATouchThatBeginsInTheOpenHoleReachesTheGame) {
    showNewGuide(GuideStep::Pve_6);
    // The hole is still closed after 1.4 seconds and open after 1.6.
    play(1.4f);
    EXPECT_FALSE(reachesGame(kInside, kInside)) << "while it fades in";
    play(0.2f);
    // Where the touch begins decides: it may leave the hole and still count, but it cannot slide
    // in from outside.
    EXPECT_TRUE(reachesGame(kInside, kOutside));
    EXPECT_FALSE(reachesGame(kOutside, kInside));
}

TEST_F(NewbieGuideTest, TheTextKeepsClearOfAFigureOnBonesAsOfAPicture) {
    // A result's banner over its rewards and the hole, as after the first victory.
    const auto& banner = director.scene().add(std::make_unique<engine::Skeleton>("gameOver.json", "gameOver.atlas"),
                                              atPoint(VisibleRect::center() - Vec2{0, 50}));
    // Five labels across the width fill the band at 35% of the height, which leaves the text box
    // fewer free places.
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        director.scene().add(ui::label("Experience 26", font(28)),
                             atPoint(VisibleRect::getVisibleRect().at({x, 0.35f})));
    }
    showNewGuide(GuideStep::Pve_6);
    const Node* tips = NewbieGuideLayer::getInstance()->child("tips");
    ASSERT_NE(tips, nullptr);
    // The figure's box is in the skeleton's own coordinates, so both corners are converted before
    // it is compared with the world box of the text.
    const Rect figure = banner.figureBox();
    const Vec2 low = banner.toWorld(figure.origin);
    const Vec2 high = banner.toWorld(figure.origin + Vec2{figure.size.width, figure.size.height});
    const Rect drawn{low, {high.x - low.x, high.y - low.y}};
    // An empty box would make the check below pass without proving anything.
    ASSERT_GT(drawn.area(), 0);
    EXPECT_FALSE(tips->worldBox().intersects(drawn)) << "the text box covers the banner";
}

TEST_F(NewbieGuideTest, WhatIsWrittenIsReadOnAMapAsElsewhereAndItsSceneryIsNot) {
    struct Case {
        const char* what;
        std::unique_ptr<Node> picture;
        Size size;
        bool words;
        bool offMap;
        bool onMap;
    };
    // All cases share one image, so size, words and the kind of node make the difference. A bare
    // 40 by 40 icon is read only off the map, a plate or badge with words on both, and a 500 by
    // 300 panel on neither, even with words.
    Case cases[] = {
        {"an icon", ui::picture("ZD.png"), {40, 40}, false, true, false},
        {"a building's name plate", ui::frame("ZD.png"), {143, 30}, true, true, true},
        {"a level badge", ui::picture("ZD.png"), {42, 42}, true, true, true},
        {"a frame", ui::frame("ZD.png"), {60, 60}, false, false, false},
        {"a building", ui::picture("ZD.png"), {200, 180}, false, true, false},
        {"a panel", ui::frame("ZD.png"), {500, 300}, true, false, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.picture->setSize(c.size);
        if (c.words) c.picture->add(ui::label("Biofactory"));
        EXPECT_EQ(legible::isRead(c.size, *c.picture, false), c.offMap);
        EXPECT_EQ(legible::isRead(c.size, *c.picture, true), c.onMap);
    }
}

TEST_F(NewbieGuideTest, AShineOverTheWholeOfAButtonIsReadWithIt) {
    auto button = ui::button("ZD.png", [] {});
    button->setSize({132, 52});
    Node& shine = button->add(ui::picture("ZD.png"), centered());
    // Centred and 4 larger than the button each way, the shine covers it all; the 40 by 40 icon
    // does not.
    shine.setSize({136, 56});
    Node& icon = button->add(ui::picture("ZD.png"), centered());
    icon.setSize({40, 40});
    EXPECT_TRUE(legible::isShine(shine));
    EXPECT_FALSE(legible::isShine(icon));
}

TEST_F(NewbieGuideTest, ThePrologueTakesAnyTouchEvenBeforeItIsShown) {
    // No frame is played before the touch. It must still be kept from the game and run the
    // callback, which removes the guide.
    showNewGuideFirst_1(removeCurrentNewGuide);
    EXPECT_FALSE(reachesGame(kOutside, kInside));
    EXPECT_EQ(NewbieGuideLayer::getInstance(), nullptr);
}

TEST_F(NewbieGuideTest, ThePauseAfterAFactorySwallowsEverythingUnseen) {
    hero.setNewBieGuide(NewbieGuideStage::IronFac);
    finishStage(NewbieGuideStage::IronFac);
    // The stage moves on at once; only the next step's appearance waits.
    EXPECT_EQ(hero.getNewBieGuide(), NewbieGuideStage::OilFac);
    play(1.9f);
    EXPECT_FALSE(NewbieGuideLayer::getInstance()->isVisible());
    // A hidden guide still has to block touches, in the corner as well as where a hole may open
    // later.
    for (const Vec2 point : {Vec2(), kInside}) EXPECT_FALSE(reachesGame(point, point));
    // This makes 2.1 seconds in all, past the end of the pause.
    play(0.2f);
    EXPECT_TRUE(NewbieGuideLayer::getInstance()->isVisible());
}

TEST_F(NewbieGuideTest, OnceItIsOverNothingBringsItBackOrAsksForASecondName) {
    completeNewGuide();
    // Whatever naming layer the first call left is remembered; the same pointer at the end shows
    // that no second one took its place.
    const SetNameLayer* naming = Live<SetNameLayer>::get();
    completeNewGuide();
    // Each of these calls would show a step or move the stage if the guide were still running.
    showNewGuide(GuideStep::Pve_6);
    finishStage(NewbieGuideStage::Pve);
    resumeNewGuide();
    EXPECT_EQ(hero.getNewBieGuide(), NewbieGuideStage::Finished);
    EXPECT_EQ(NewbieGuideLayer::getInstance(), nullptr);
    EXPECT_EQ(Live<SetNameLayer>::get(), naming);
}

}  // namespace
}  // namespace game
