/*
 * Runs actions on nodes of a test scene and checks both the state the nodes end in and the steps
 * that were reached. Steps worth watching are call actions that record a name, so the order of
 * events shows how far a sequence got. Time passes either in one director.update of a chosen
 * length, where frame boundaries matter, or through play, which advances in small frames.
 */
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

class ActionTest : public EngineTest {
protected:
    Action say(std::string event) { return act::call(note(std::move(event))); }

    Node& node = add(scene, {});
};

TEST_F(ActionTest, ALongFrameLosesNoTimeAndSkipsNoStep) {
    node.run({act::moveBy(1, {10, 0}), say("moved"), act::repeat(2, {act::delay(1), say("round")}),
              act::together({act::fadeOut(1), act::scaleTo(2, 3)}), say("done")});
    // Of the 4 seconds, the move takes 1 and the two rounds 1 each. The last second finishes the
    // fade but only half of the 2-second scaling from 1 to 3, so the scale is 2 and "done" needs
    // one more second.
    director.update(4);
    EXPECT_THAT(takeEvents(), ElementsAre("moved", "round", "round"));
    EXPECT_THAT(node.position(), IsAt(10, 0));
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_FLOAT_EQ(node.scale().x, 2);
    play(1);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, MovesAddUpAndOneActionServesManyNodes) {
    const Action right = act::moveBy(1, {100, 0});
    Node& other = add(scene, atPoint(5, 5));
    node.run(right);
    node.run(act::moveBy(0.5f, {0, 40}));
    other.run(right);
    play(1);
    // Both moves are relative, so running side by side they add up to (100, 40) instead of
    // overwriting each other.
    EXPECT_THAT(node.position(), IsAt(100, 40));
    EXPECT_THAT(other.position(), IsAt(105, 5));
}

TEST_F(ActionTest, AnEasingMayOvershootAndComeBack) {
    node.run(act::eased(ease::backOut,
                        {act::delay(0.1f), act::together({act::moveTo(0.9f, {100, 0}), act::fadeOut(0.9f)})}));
    play(0.6f);
    // The easing bends the time of the whole one-second sequence. By 0.6 s it is past the end,
    // which carries the move beyond 100, while the opacity stops at 0.
    EXPECT_GT(node.x(), 105);
    EXPECT_EQ(node.opacity(), 0);
    play(0.4f);
    EXPECT_EQ(node.x(), 100);
}

TEST_F(ActionTest, RotateToGoesTheShortWay) {
    node.setRotation(350);
    node.run(act::rotateTo(1, 30));
    // From 350 to 30 is 40 degrees through 360; half of that is 370, which reads as 10.
    play(0.5f);
    EXPECT_NEAR(node.rotation(), 10, 0.01);
}

TEST_F(ActionTest, AStepMayStopItsOwnActionOrRemoveItsNode) {
    // The call stops the action it is part of, after the blink beside it has begun. The node must
    // be visible again, and "stopped" is never recorded.
    node.run({act::together({act::blink(9, 1), act::call([&] { node.stopAction(1); })}), say("stopped")}, 1);
    play(0.1f);
    EXPECT_FALSE(node.isRunning(1));
    EXPECT_TRUE(node.isVisible());

    node.run(act::forever({act::remove(), say("same moment"), act::delay(1), say("later")}));
    // Steps that take no time still run after the removal; the delay is where the action ends.
    director.update(5);
    EXPECT_THAT(events, ElementsAre("same moment"));
}

TEST_F(ActionTest, WhatIsStartedDuringAFrameBeginsWithTheNext) {
    Node& other = add(scene, {});
    node.run(act::call([&] { other.run(act::moveBy(2, {20, 0})); }));
    director.update(1);
    EXPECT_EQ(other.x(), 0);
    director.update(1);
    EXPECT_EQ(other.x(), 10);
}

TEST_F(ActionTest, RepeatingNothingForeverDoesNotHang) {
    node.run(act::forever(say("round")));
    play(1);
    // A round takes no time, so the loop has to wait for the next frame after each one: about 60
    // rounds in a second.
    EXPECT_THAT(events.size(), AllOf(Ge(60u), Le(61u)));
}

TEST_F(ActionTest, FramesLoopAndAStoppedBlinkRestoresVisibility) {
    writePicture("1.png", {2, 2});
    writePicture("2.png", {4, 4});
    Sprite& sprite = add<Sprite>(scene, {});
    sprite.run(act::forever(act::frames({"1.png", "2.png"}, 1)));
    sprite.run(act::blink(10, 1));
    play(1.5f);
    EXPECT_EQ(sprite.size(), Size(4, 4));
    // At 2.5 s the two-second loop is back at its first picture, and the ten-second blink is still
    // in its hidden part.
    play(1);
    EXPECT_EQ(sprite.picture(), "1.png");
    EXPECT_FALSE(sprite.isVisible());
    sprite.stopActions();
    EXPECT_TRUE(sprite.isVisible());
}

}  // namespace
}  // namespace engine
