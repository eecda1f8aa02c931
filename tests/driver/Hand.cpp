/*
 * Turns presses, drags, flicks and pinches into touch events for the director, with frames played
 * in between so that the game reacts as it goes. `aim` turns a target into a point, and the
 * gestures then work on points alone. `scrollTo` moves the views directly instead of by touch, to
 * bring a target to where `aim` can find it. Playing frames can destroy nodes, so what is kept
 * across them is held weakly.
 */
#include "tests/driver/Hand.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TableView.h"
#include "shell/kit/CutomWaitingView.h"

namespace driver {
namespace {

using namespace engine;

// The numbers only have to differ, so that the director can tell the two touches of a pinch apart.
constexpr int kFinger = 0;
constexpr int kOtherFinger = 1;

constexpr int kMoveFrames = 10;
constexpr int kRestFrames = 10;
/// Time enough for a request, its reply and the message that the reply posts.
constexpr int kReactionFrames = 4;

/// What still moves after this many seconds is taken to move for ever, like a marching army.
constexpr double kLongestEntrance = 2;
constexpr int kLongestWaitingView = 60;
constexpr float kStillDistance = 0.01f;
constexpr float kPinchRadius = 80;
// Less than a whole page, so neighbouring pages overlap by a fifth and a cell cut off at one edge
// shows whole on the next.
constexpr float kPageShare = 0.8f;

Vec2 partWay(Vec2 from, Vec2 to, int frame) {
    // Frame 5 of 10 is half way. Without the cast the integer division would give 0 until the last
    // frame.
    return from + (to - from) * (static_cast<float>(frame) / kMoveFrames);
}

/// Frontmost first.
std::vector<Weak<TableView>> reachableTables() {
    std::vector<Weak<TableView>> tables;
    const Screen screen;
    for (const Sight& sight : screen.sights()) {
        auto* table = dynamic_cast<TableView*>(sight.node);
        // Sights come from back to front, so each table goes in before those already found.
        if (table && !sight.blocked) tables.emplace(tables.begin(), table);
    }
    return tables;
}

}  // namespace

std::optional<Vec2> Hand::aim(const Target& target, double patience) {
    std::optional<Vec2> point;
    double seenSince = 0;
    const auto isReady = [&] {
        const Screen screen;
        const auto sight = screen.find(target);
        // Empties `point` on every look, so a target that is blocked or gone for one look has to
        // prove itself anew.
        const auto previous = std::exchange(point, std::nullopt);
        if (!sight || sight->blocked || screen.find(Target::named("waitingView"))) return false;
        point = sight->box.center();
        if (!previous) seenSince = Clock::monotonic();
        // Takes two looks in a row. A button that slides 5 units between looks fails the distance
        // test until it stops, or until it has been in sight without a break for over two seconds.
        return previous &&
               (previous->distanceTo(*point) < kStillDistance || Clock::monotonic() - seenSince > kLongestEntrance);
    };
    // `point` may hold a sighting that was still moving when patience ran out, hence the check.
    return stage_.waitUntil(isReady, patience) ? point : std::nullopt;
}

Problem Hand::outwait() {
    for (int second = 0; game::CutomWaitingView::isWaiting(); ++second) {
        // Skips a second at a time, 60 at most, and returns at once when no waiting view is up.
        if (second == kLongestWaitingView) return "the waiting view stays up";
        stage_.skip(1);
    }
    return {};
}

bool Hand::closeTopmost() {
    const auto button = aim(Target::named("close"), kPopupDelay);
    if (button) press(*button);
    return button.has_value();
}

void Hand::press(Vec2 point, double seconds) {
    putDown(point);
    stage_.wait(seconds);
    lift();
}

void Hand::putDown(Vec2 point) {
    // Kept for `lift`, which has to end the touch where it began.
    finger_ = point;
    Director::get().touchBegan(kFinger, point);
    stage_.playFrames(1);
}

void Hand::lift() {
    Director::get().touchEnded(kFinger, finger_);
    stage_.playFrames(kReactionFrames);
}

void Hand::drag(Vec2 from, Vec2 to) {
    slide(from, to, kRestFrames);
}

void Hand::flick(Vec2 from, Vec2 to) {
    slide(from, to, 0);
}

void Hand::slide(Vec2 from, Vec2 to, int restingFrames) {
    Director& director = Director::get();
    director.touchBegan(kFinger, from);
    for (int frame = 1; frame <= kMoveFrames + restingFrames; ++frame) {
        stage_.playFrames(1);
        // A drag stays at `to` for frames 11 to 20, so its speed falls to nothing before the lift.
        // A flick ends with frame 10, still at full speed.
        director.touchMoved(kFinger, partWay(from, to, std::min(frame, kMoveFrames)));
    }
    director.touchEnded(kFinger, to);
    stage_.playFrames(kReactionFrames);
}

void Hand::pinch(Vec2 middle, float factor) {
    Director& director = Director::get();
    const Vec2 start{kPinchRadius, 0};
    const Vec2 end = start * factor;
    director.touchBegan(kFinger, middle - start);
    director.touchBegan(kOtherFinger, middle + start);
    for (int frame = 1; frame <= kMoveFrames; ++frame) {
        // The fingers mirror each other, so the middle stays put. With a factor of 2 each goes
        // from 80 to 160 away from it.
        director.touchMoved(kFinger, middle - partWay(start, end, frame));
        director.touchMoved(kOtherFinger, middle + partWay(start, end, frame));
        stage_.playFrames(1);
    }
    director.touchEnded(kFinger, middle - end);
    director.touchEnded(kOtherFinger, middle + end);
    stage_.playFrames(kReactionFrames);
}

bool Hand::scrollTo(const Target& target) {
    if (reveal(target)) return true;
    for (const Weak<TableView>& table : reachableTables()) {
        if (!table) continue;
        const Vec2 start = table->offset();
        const Vec2 page{-table->width() * kPageShare, table->height() * kPageShare};
        // Starts at the first page: x falls and y rises on the way to the end, which is why the
        // page's x is negative.
        table->setOffset({table->maxOffset().x, table->minOffset().y});
        // Ends when a step no longer changes the offset, as at the table's end. `previous` is
        // empty at first, so the first page is always searched. A table 500 high moves by 400 a
        // turn.
        for (std::optional<Vec2> previous; table && table->offset() != previous;) {
            if (reveal(target)) return true;
            previous = table->offset();
            table->setOffset(*previous + page);
        }
        // The target is not in this table, so it goes back to where the player had it.
        if (table) table->setOffset(start);
    }
    return false;
}

bool Hand::reveal(const Target& target) {
    const auto sight = Screen(Screen::Reach::AlsoScrolledAway).find(target);
    if (!sight || !sight->node || sight->blocked) return false;
    const Weak<Node> node(sight->node);
    // Works outwards through nested views, taking the node's box afresh each time, since the inner
    // view has just moved it. Scrolling may also destroy the node, hence the weak pointer.
    for (auto* view = node->ancestor<ScrollView>(); view && node; view = view->ancestor<ScrollView>()) {
        // To the middle, since the edges of a map lie under the HUD.
        view->centerOn(view->content().toLocal(node->worldBox().center()));
    }
    stage_.playFrames(kReactionFrames);
    return true;
}

}  // namespace driver
