/*
 * Checks the scene tree: the order of children, removal, coordinates, timers, keys and touches.
 * The tests act on nodes directly or through the director and read much of the outcome from the
 * events list, to which Witness nodes, noted callbacks and touch listeners append as they run. The
 * order of that list is part of what is asserted, so a step moved within a test can change what it
 * should expect.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using SceneTest = EngineTest;

/// Tells of its life in a list of events.
class Witness : public Node {
public:
    explicit Witness(std::vector<std::string>& events) : events_(events) {}
    ~Witness() override { events_.push_back("destroyed"); }

private:
    void onEnter() override { events_.push_back("entered"); }
    void onExit() override {
        events_.push_back("left");
        remove();
    }

    std::vector<std::string>& events_;
};

TEST_F(SceneTest, ChildrenAreOrderedByZAndThenByArrival) {
    Node& first = add(scene, atZ(1));
    Node& second = add(scene, {});
    Node& behind = add(scene, atZ(-1));
    EXPECT_THAT(scene.children(), ElementsAre(&behind, &second, &first));
    // Among equal z the earlier arrival comes first, even when its z was changed last.
    first.setZOrder(0);
    EXPECT_THAT(scene.children(), ElementsAre(&behind, &first, &second));
}

TEST_F(SceneTest, RemovalsAndInsertionsInOneFrameKeepTheOrder) {
    std::vector<Node*> row;
    for (int index = 0; index < 6; ++index) row.push_back(&add(scene, atZ(index % 2)));
    const auto [even0, odd1, even2, odd3, even4, odd5] = std::tuple(row[0], row[1], row[2], row[3], row[4], row[5]);
    // The row starts as even0, even2, even4 at z 0 and odd1, odd3, odd5 at z 1. After these
    // changes odd1 leads with z -1, between ends the z 0 group and last ends the z 1 group.
    odd5->remove();
    even0->remove();
    Node& last = add(scene, atZ(1));
    Node& between = add(scene, {});
    odd1->setZOrder(-1);
    EXPECT_THAT(scene.children(), ElementsAre(odd1, even2, even4, &between, odd3, &last));

    even4->remove();
    last.remove();
    play(kFrame);
    Node& after = add(scene, atZ(1));
    EXPECT_THAT(scene.children(), ElementsAre(odd1, even2, &between, odd3, &after));
}

TEST_F(SceneTest, RemovalIsImmediateButDestructionWaitsForTheEndOfTheFrame) {
    Node& screen = add(scene, {});
    const Weak<Node> inner = add<Witness>(screen, {}, events);
    // Removes the parent of the node whose timer is running. The weak pointer empties at once, yet
    // the callback runs to its end and the node is destroyed after it. The second timer, due in
    // the same frame, no longer fires.
    inner->after(0, [&] {
        screen.remove();
        EXPECT_FALSE(inner);
        EXPECT_THAT(scene.children(), IsEmpty());
        events.push_back("went on");
    });
    inner->after(0, note("too late"));
    play(kFrame);
    EXPECT_THAT(events, ElementsAre("entered", "left", "went on", "destroyed"));
}

TEST_F(SceneTest, ATimerMayReplaceTheScene) {
    // Due in each frame, but the first run takes its own node out of the scene, so 60 frames show
    // one departure.
    add<Witness>(scene, {}, events).every(0, [&] { director.replaceScene(std::make_unique<Scene>()); });
    play(1);
    EXPECT_THAT(events, ElementsAre("entered", "left", "destroyed"));
}

TEST_F(SceneTest, CoordinatesFollowAnchorScaleRotationAndMirroring) {
    Node& outer = add(scene, atPoint(100, 100).scaled(2), Size{40, 20});
    Node& inner = add(outer, inside(Anchor::TopRight, {5, 5}), Size{10, 10});
    // The outer box is 80 by 40 in the world, with its corner at (60, 80). The inner corner is (40
    // - 5 - 10, 20 - 5 - 10) = (25, 5) in it, which doubled and added gives (110, 90).
    EXPECT_THAT(inner.worldBox().origin, IsAt(110, 90));
    EXPECT_THAT(add(outer, below(inner, 2, 0), Size{4, 4}).box().origin, IsAt(25, -1));

    outer.setMirrored(true);
    // From the centre the point is (20, 0), doubled (40, 0), mirrored (-40, 0). The turn of 90
    // below is clockwise and comes after mirroring, which makes it (0, 40).
    EXPECT_THAT(outer.toWorld({40, 10}), IsAt(60, 100));
    outer.setRotation(90);
    EXPECT_THAT(outer.toWorld({40, 10}), IsAt(100, 140));
    EXPECT_THAT(outer.toLocal({100, 140}), IsAt(40, 10));
    outer.setScale(0);
    EXPECT_FALSE(outer.hits({100, 100}));
}

TEST_F(SceneTest, TheDesignFillsTheFrameAndIsCutEvenly) {
    director.setFrameSize({1600, 1280});
    // At a scale of 2 the frame shows 800 by 640 points, and the 168 cut at the left are cut at
    // the right too. Frame y runs down and world y up, hence 640 for the top.
    EXPECT_EQ(director.visibleRect(), (Rect{{168, 0}, {800, 640}}));
    EXPECT_THAT(director.frameToWorld({0, 0}), IsAt(168, 640));
}

TEST_F(SceneTest, TaggedTimersReplaceEachOtherAndFollowTheTimeScale) {
    Node& node = add(scene, {});
    node.after(1, note("replaced"), 7);
    node.every(1, note("tick"), 7);
    // Stops actions, not timers: the ticks still come. At time scale 2 one second holds two of
    // them, at 0 none.
    node.stopActions();
    scene.setTimeScale(2);
    play(1);
    scene.setTimeScale(0);
    play(5);
    EXPECT_THAT(events, ElementsAre("tick", "tick"));
}

TEST_F(SceneTest, TheBackKeyGoesToTheFrontmostShownHandler) {
    scene.onBackKey(note("scene"));
    Node& popup = add(scene, {});
    popup.onBackKey(note("popup"));
    director.backKey();
    add(scene, {}).setCoversSiblings(true);
    EXPECT_FALSE(popup.isShown());
    director.backKey();
    EXPECT_THAT(events, ElementsAre("popup", "scene"));
}

class TouchTest : public EngineTest {
protected:
    Node& listen(Node& node, const std::string& name, Claim claim, int priority = 0) {
        node.setTouchListener({
            .began = [=, this](const Touch&) { return events.push_back(name), claim; },
            .ended = [=, this](const Touch&) { events.push_back(name + " ended"); },
            .cancelled = [=, this](const Touch&) { events.push_back(name + " cancelled"); },
            .priority = priority,
        });
        return node;
    }
};

TEST_F(TouchTest, GoesByPriorityAndThenFrontToBackUntilSwallowed) {
    listen(add(scene, {}), "unreached", Claim::Share);
    listen(add(scene, {}), "early", Claim::Ignore, -1);
    Node& parent = listen(add(scene, {}), "parent", Claim::Ignore);
    listen(add(parent, atZ(-1)), "behind", Claim::Swallow);
    listen(add(parent, {}), "hidden", Claim::Share).setVisible(false);
    // Hidden and sizeless nodes are asked too, as these listeners are not filtered by visibility
    // or position. A child at z -1 comes after its parent. Those that claimed the touch hear its
    // end; those that ignored it do not.
    tap({});
    EXPECT_THAT(events, ElementsAre("early", "hidden", "parent", "behind", "hidden ended", "behind ended"));
}

TEST_F(TouchTest, AModalNodeBlocksOnlyWhatIsBehindItAndOnlyWhileShown) {
    listen(add(scene, {}), "map", Claim::Ignore);
    Node& popup = add(scene, {});
    popup.swallowTouches();
    // Behind the popup by z, yet its child, and so not blocked by it. Once the popup is hidden the
    // backdrop still hears, but so does the map.
    listen(add(popup, atZ(-1)), "backdrop", Claim::Ignore);
    tap({});
    EXPECT_THAT(takeEvents(), ElementsAre("backdrop"));
    popup.setVisible(false);
    tap({});
    EXPECT_THAT(events, ElementsAre("backdrop", "map"));
}

TEST_F(TouchTest, ARemovedNodeHearsNoMoreOfATouch) {
    listen(add(scene, {}), "kept", Claim::Share);
    Node& removed = listen(add(scene, {}), "removed", Claim::Share);
    director.setMultiTouch(false);
    director.touchBegan(0, {});
    director.touchBegan(1, {});
    removed.remove();
    play(kFrame);
    director.cancelTouches();
    director.touchEnded(0, {});
    EXPECT_THAT(events, ElementsAre("removed", "kept", "kept cancelled"));
}

TEST_F(TouchTest, AFingerThatStraysAndComesBackIsNoTap) {
    add(scene, {}, Size{100, 100}).onTap(note("tap"));
    director.touchBegan(0, {10, 10});
    // 50 points off counts as straying, and coming back does not undo it.
    director.touchMoved(0, {60, 10});
    director.touchEnded(0, {10, 10});
    tap({200, 10});
    EXPECT_THAT(events, IsEmpty());
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("tap"));
}

}  // namespace
}  // namespace engine
