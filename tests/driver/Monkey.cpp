/*
 * Drives the running game with random gestures. Each round of play waits until the waiting view
 * has gone, lists the controls on screen and lets one weighted habit act. Controls that look and
 * read alike share one record in kinds_, whose appeal falls with the number of tries and is held
 * up by what the control led to. Looking has to come before acting: the habits pick from the
 * controls_ just listed, and the next look credits the control that the last gesture used.
 */
#include "tests/driver/Monkey.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "shell/kit/Screen.h"
#include "tests/driver/Command.h"
#include "tests/driver/Mutation.h"

namespace driver {
namespace {

using namespace engine;
using Operation = SandboxLink::Operation;

/// Lets a screen slide in. One gesture in a few follows at once, into the middle of the animation.
constexpr double kPauseSeconds = 0.6;
constexpr double kPauseShare = 0.8;
constexpr double kHoldSeconds = 1;
constexpr int kLongestLinger = 20;
// In seconds, so an absence lasts up to about six hours of virtual time.
constexpr int kLongestAbsence = 6 * 3600;
constexpr int kGesturesBetweenDrawings = 5;
/// How much of a control's appeal rubs off on the one that leads to it, and how strongly the more appealing is
/// favoured.
constexpr double kPromiseShare = 0.8;
constexpr double kGreed = 4;

template <class... Classes>
bool isA(const Node& node) {
    return (dynamic_cast<const Classes*>(&node) || ...);
}

// For a button, being enabled settles the matter: a disabled one is turned down here and never
// gets as far as the test for a name.
bool isControl(const Sight& sight) {
    if (sight.blocked || sight.box.size.width <= 0 || sight.box.size.height <= 0) return false;
    if (const auto* button = dynamic_cast<const Button*>(sight.node)) return button->isEnabled();
    // Whatever else takes taps has been named for the journeys, or lies in a list or on a map.
    return isA<EditBox, Slider, ScrollView, game::Screen>(*sight.node) ||
           (!sight.node->name().empty() && !isA<Label>(*sight.node));
}

/// The layer that a control is in, its picture, and its name or else its caption.
std::string kindOf(std::span<const Sight> fromControl) {
    const Sight& control = fromControl.front();
    std::string title = control.node->name();
    for (const Sight& inner : fromControl.subspan(1)) {
        // The sights that follow the control and lie deeper are its contents; the first one that
        // is no deeper ends them. A name of its own ends the search before it starts.
        if (!title.empty() || inner.depth <= control.depth) break;
        title = inner.text();
        // Without digits, "Lv 12" and "Lv 13" both become "Lv " and count as one kind. A caption
        // of nothing but digits becomes empty, so the search goes on to the next inner sight.
        std::erase_if(title, [](char letter) { return letter >= '0' && letter <= '9'; });
    }
    const Node* layer = control.node->ancestor<game::Layer>();
    return fmt::format("{} {} {}", classOf(layer ? *layer : *control.node), control.picture(), title);
}

// Picks in proportion to weight. With weights 3 and 1 and a draw of 0.8, `rest` starts at 3.2,
// falls to 0.2 at the first choice and to -0.8 at the second, which is taken. `choices` must not
// be empty, and `weight` must give the same answer both times it is asked.
template <class Range, class Weight>
auto& pickWeighted(Range& choices, Random& random, Weight weight) {
    double total = 0;
    for (const auto& choice : choices) total += weight(choice);
    double rest = random.unit() * total;
    for (auto& choice : choices) {
        if ((rest -= weight(choice)) < 0) return choice;
    }
    // Reached when rounding keeps `rest` from falling below zero, or when the weights add up to
    // zero.
    return *std::begin(choices);
}

}  // namespace

// An untried kind has appeal 1, one tried once 1/2, one tried nine times 1/10. Promise sets a
// floor under that: a worn-out button that last led to something untried still has 0.8.
double Monkey::Experience::appeal() const {
    return std::max(1.0 / (1 + tries), promise);
}

Problem Monkey::play(int gestures) {
    // The count is a member and outlasts the call, so `gestures` is a total and not a number to
    // add. A problem on the stage ends the loop but stays with the stage; what is returned comes
    // from `outwait`.
    for (; gestures_ < gestures && !context_.stage.problem(); ++gestures_) {
        if (auto stuck = context_.hand.outwait()) return stuck;
        look();
        act();
        if (context_.random.chance(kPauseShare)) context_.stage.skip(kPauseSeconds);
        if (gestures_ % kGesturesBetweenDrawings == 0) Director::get().record();
    }
    // The last gesture may have brought up a waiting view too, and no further round will wait for
    // it.
    return context_.hand.outwait();
}

void Monkey::look() {
    controls_.clear();
    const Screen screen;
    // Goes through ever shorter tails of the list, because `kindOf` needs the sights after a
    // control to find its caption.
    for (std::span rest = screen.sights(); !rest.empty(); rest = rest.subspan(1)) {
        const Sight& sight = rest.front();
        // Noted ahead of the test for controls, so that a layer counts as reached even if it takes
        // no taps itself.
        if (dynamic_cast<const game::Layer*>(sight.node)) reached_.insert(classOf(*sight.node));
        if (!isControl(sight)) continue;
        // Keeps to the middle three fifths of the box, away from its edges: a control 100 wide at
        // x = 40 is touched between 60 and 120.
        const Vec2 within{0.2 + 0.6 * context_.random.unit(), 0.2 + 0.6 * context_.random.unit()};
        const Size size = sight.box.size;
        // An existing kind keeps its record. A map's elements stay where they are as it grows, so
        // these pointers and lastTried_ remain good from one round to the next.
        auto& kind = *kinds_.try_emplace(kindOf(rest)).first;
        controls_.push_back({sight.box.origin + Vec2{size.width * within.x, size.height * within.y}, &kind});
    }

    double best = 0;
    for (const Control& control : controls_) best = std::max(best, control.kind->second.appeal());
    // Credits the last control with the best of the screen it led to. An untried control there
    // gives a promise of 0.8, and whatever leads to that one can get 0.64. The exchange clears
    // lastTried_, so that later screens are not credited to the same control.
    if (Experience* tried = std::exchange(lastTried_, nullptr)) tried->promise = kPromiseShare * best;
}

void Monkey::act() {
    struct Habit {
        std::string_view name;
        double weight;
        void (Monkey::*act)();
    };
    // The weights count only relative to one another. They add up to 1015, so a plain tap comes up
    // about three times in four, and a lost connection about once in 680 gestures.
    static constexpr Habit kHabits[] = {
        {"taps", 760, &Monkey::tapControl},
        {"taps twice", 30, &Monkey::tapHastily},
        {"taps anywhere", 50, &Monkey::tapAnywhere},
        {"holds", 10, &Monkey::hold},
        {"drags", 50, &Monkey::drag},
        {"flicks", 50, &Monkey::flick},
        {"pinches", 10, &Monkey::pinch},
        {"presses back", 10, &Monkey::pressBack},
        {"presses return", 10, &Monkey::pressReturn},
        {"resizes the window mid-drag", 5, &Monkey::resizeMidDrag},
        {"lingers", 20, &Monkey::linger},
        {"leaves", 3, &Monkey::leaveForAWhile},
        {"loses a reply", 4, &Monkey::loseReply},
        {"loses the connection", 1.5, &Monkey::loseConnection},
        {"logs in elsewhere", 1.5, &Monkey::logInElsewhere},
    };
    const Habit& habit = pickWeighted(kHabits, context_.random, [](const Habit& h) { return h.weight; });
    if (context_.verbose) fmt::print("The monkey {}\n", habit.name);
    (this->*habit.act)();
}

Vec2 Monkey::anyPoint() {
    const Rect view = Director::get().visibleRect();
    return view.origin + Vec2{view.size.width * context_.random.unit(), view.size.height * context_.random.unit()};
}

Vec2 Monkey::anyControl() {
    if (controls_.empty()) return anyPoint();
    // The fourth power sharpens the choice: an untried kind outweighs one tried once by 16 to 1.
    // The weight goes to each control, so a kind with ten rows on screen is ten times as likely as
    // with one.
    const auto weight = [](const Control& control) { return std::pow(control.kind->second.appeal(), kGreed); };
    const Control& control = pickWeighted(controls_, context_.random, weight);
    auto& [name, experience] = *control.kind;
    // Counted on being picked, whatever the gesture, so holding or dragging a control wears its
    // appeal down as tapping does.
    ++experience.tries;
    lastTried_ = &experience;
    if (context_.verbose) fmt::print("  at {:.0f} {:.0f}: {}\n", control.point.x, control.point.y, name);
    return control.point;
}

void Monkey::tapControl() {
    context_.hand.press(anyControl());
    EditBox* box = EditBox::focused();
    if (!box) return;
    Random& random = context_.random;
    box->insert(random.chance(0.5) ? std::to_string(random.below(1000)) : awkwardText(random));
    editAtRandom(*box);
    // The edits may have cost the box its focus. Comparing the pointers does not touch the box,
    // which is used again only if it still has the focus.
    if (EditBox::focused() != box) return;
    switch (random.below(3)) {
        case 0: box->pressReturn(); break;
        case 1: box->pressCommandReturn(); break;
        default: box->endEditing(); break;
    }
}

/// The keys of an edit box besides typing: the caret keys with and without shift, the erasing keys, selecting all,
/// an input method's unfinished text, and more text at the caret.
void Monkey::editAtRandom(EditBox& box) {
    Random& random = context_.random;
    constexpr EditBox::Move kMoves[] = {EditBox::Move::Left, EditBox::Move::Right, EditBox::Move::Home,
                                        EditBox::Move::End,  EditBox::Move::Up,    EditBox::Move::Down};
    // Up to seven keys, perhaps none. The focus is checked before each one, since the key before
    // may have taken it away.
    for (int keys = random.below(8); keys > 0 && EditBox::focused() == &box; --keys) {
        switch (random.below(6)) {
            case 0: box.moveCaret(kMoves[random.below(std::size(kMoves))], random.chance(0.5)); break;
            case 1: box.backspace(); break;
            case 2: box.deleteForward(); break;
            case 3: box.selectAll(); break;
            case 4: box.setComposition(random.chance(0.5) ? awkwardText(random) : ""); break;
            default: box.insert(awkwardText(random)); break;
        }
        if (context_.verbose) fmt::print("  edits: caret {} of {}\n", box.caret(), box.text().size());
    }
}

/// Two taps within one frame, before the game has heard what the first one posted.
void Monkey::tapHastily() {
    const Vec2 first = anyControl();
    // Both points are settled before the first touch, as the list is built before the loop runs.
    // If a second control is picked, lastTried_ names that one, and the first gets no credit.
    for (const Vec2 point : {first, context_.random.chance(0.5) ? first : anyControl()}) {
        Director::get().touchBegan(0, point);
        Director::get().touchEnded(0, point);
    }
    context_.stage.playFrames(1);
}

void Monkey::tapAnywhere() {
    context_.hand.press(anyPoint());
}

void Monkey::hold() {
    context_.hand.press(anyControl(), kHoldSeconds);
}

void Monkey::drag() {
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, so two
    // draws within one call could come in either order.
    const Vec2 from = anyControl();
    context_.hand.drag(from, anyPoint());
}

void Monkey::flick() {
    const Vec2 from = anyPoint();
    context_.hand.flick(from, anyPoint());
}

void Monkey::pinch() {
    const Vec2 middle = anyPoint();
    context_.hand.pinch(middle, static_cast<float>(2 * context_.random.unit()));
}

void Monkey::pressBack() {
    Director::get().backKey();
}

/// Return with no edit box in focus: it answers the dialog in front.
void Monkey::pressReturn() {
    Director::get().confirmKey();
    context_.stage.playFrames(1);
}

/// A resized window keeps the frame's size and scales it, so what the scene sees of it is the touch that it cancels.
void Monkey::resizeMidDrag() {
    // The touch goes halfway to a random point and is then cancelled, never ended. Each stage has
    // a frame to itself, so that the scene meets the beginning, the move and the cancelling one
    // after another.
    const Vec2 from = anyControl();
    Director::get().touchBegan(0, from);
    context_.stage.playFrames(1);
    Director::get().touchMoved(0, from + (anyPoint() - from) * 0.5f);
    context_.stage.playFrames(1);
    Director::get().cancelTouches();
    context_.stage.playFrames(1);
}

void Monkey::linger() {
    context_.stage.skip(context_.random.between(1, kLongestLinger));
}

void Monkey::leaveForAWhile() {
    context_.application.applicationDidEnterBackground();
    // The time has to pass between the two calls, so that the game finds it gone when it comes
    // back.
    context_.stage.skip(context_.random.between(1, kLongestAbsence));
    context_.application.applicationWillEnterForeground();
}

void Monkey::loseReply() {
    context_.hostile.loseNextMessage();
}

void Monkey::loseConnection() {
    // Relies on there being a sandbox; the `monkey` command does not play without one.
    context_.sandbox->call(Operation::Drop);
}

void Monkey::logInElsewhere() {
    context_.sandbox->call(Operation::Push, {{"name", "otherLogin"}, {"body", Json::object()}});
}

}  // namespace driver
