/*
 * Turns the words of touch and keyboard commands into deeds. A reader takes its arguments from
 * Words at once and returns a closure that works the game later through the Context it is handed,
 * so a mistake in the words can be reported before anything is touched. Gestures at a target go
 * through `at`, which aims first and explains a miss; commands for an edit box go through `edit`,
 * which waits for the focus. The table at the end ties the names to their readers.
 */
#include <map>

#include "engine/widgets/EditBox.h"
#include "tests/driver/Command.h"

namespace driver {
namespace {

using namespace engine;

/// From the splash to the base, with the resource download on the way.
constexpr double kLoginPatience = 60;
constexpr int kMostFirstPopups = 10;

// Takes a fresh look at the screen after aiming has failed, and goes from the narrowest cause to
// the widest. The waiting view comes first because it explains the miss whatever the target is;
// each later search finds more than the one before, so the first hit names the obstacle.
std::string whyUntouchable(const Target& target) {
    const Screen screen;
    if (screen.find(Target::named("waitingView"))) return "the waiting view stays up";
    if (screen.find(target)) return "the target is behind a modal node";
    if (Screen(Screen::Reach::AlsoScrolledAway).find(target)) return "the target is out of view (try scroll-to)";
    return "the target is not there";
}

/// Does a gesture at the target, once that can be touched.
Deed at(Target target, std::function<void(Hand&, Vec2)> gesture) {
    // The closure owns its target and gesture, since it runs after the reader that made it has
    // returned.
    return [target = std::move(target), gesture = std::move(gesture)](Context& context) -> Problem {
        const auto point = context.hand.aim(target, context.patience);
        if (!point) return whyUntouchable(target);
        gesture(context.hand, *point);
        return {};
    };
}

Deed tapOn(Target target, double seconds = 0) {
    return at(std::move(target), [seconds](Hand& hand, Vec2 point) { hand.press(point, seconds); });
}

/// `tap TARGET [by DX DY]`: off the middle by that much, to tap the edge of a control.
Deed tap(Words& words) {
    Target target = Target::read(words);
    if (!words.accept("by")) return tapOn(std::move(target));
    // Braces evaluate their parts from left to right, so DX is read before DY; the arguments of a
    // function call would have no such order.
    const Vec2 by{words.number(), words.number()};
    // Aiming is done for the target itself and the offset is added afterwards: with `by 30 0`, a
    // target found at 100 40 is pressed at 130 40.
    return at(std::move(target), [by](Hand& hand, Vec2 point) { hand.press(point + by, 0); });
}

Deed hold(Words& words) {
    Target target = Target::read(words);
    // The target was read in a statement of its own, because it stands before `for` in the words.
    // Without `for` the press lasts one second.
    return tapOn(std::move(target), words.accept("for") ? words.number() : 1);
}

Deed press(Words& words) {
    return at(Target::read(words), &Hand::putDown);
}

Deed release(Words&) {
    return [](Context& context) -> Problem {
        context.hand.lift();
        return {};
    };
}

// The gesture is a template argument, so that each instance keeps the plain signature of a reader
// and fits into the command table.
template <void (Hand::*gesture)(Vec2, Vec2)>
Deed stroke(Words& words) {
    Target start = Target::read(words);
    const bool relative = words.accept("by");
    // An end without `by` is a place on the screen, which is accepted only when the start is a
    // point too. From 100 200, `by 0 50` ends at 100 250, while a bare `0 50` ends at 0 50.
    if (!relative && start.kind != Target::Kind::Point) words.complain("\"by DX DY\"");
    const Vec2 end{words.number(), words.number()};
    return at(std::move(start), [=](Hand& hand, Vec2 from) { (hand.*gesture)(from, relative ? from + end : end); });
}

Deed pinch(Words& words) {
    const auto factor = static_cast<float>(words.number());
    const Target middle{.kind = Target::Kind::Point, .point = Director::get().visibleRect().center()};
    return at(words.accept("at") ? Target::read(words) : middle,
              [factor](Hand& hand, Vec2 point) { hand.pinch(point, factor); });
}

Deed scrollTo(Words& words) {
    return [target = Target::read(words)](Context& context) {
        // Does not go through `at`, which needs a target that can already be touched; this one may
        // still be scrolled away.
        return context.await([&] { return context.hand.scrollTo(target); }, "no view holds the target");
    };
}

Deed back(Words& words);

/// Works the edit box that has the focus.
Deed edit(std::function<void(EditBox&)> action) {
    return [action = std::move(action)](Context& context) -> Problem {
        if (auto problem = context.await(EditBox::focused, "no edit box has the focus")) return problem;
        // The box is asked for again, as the wait above reports only a problem or none.
        action(*EditBox::focused());
        context.stage.playFrames(1);
        return {};
    };
}

Deed type(Words& words) {
    return edit([text = words.text()](EditBox& box) { box.insert(text); });
}

// Takes no words, which lets `fill` hand over its own without losing the text that follows.
Deed clear(Words&) {
    return edit([](EditBox& box) {
        box.selectAll();
        box.backspace();
    });
}

/// A key of the keyboard, with `shift+`, `ctrl+` or both before it: the editing keys go to the edit box that has the
/// focus, Return without one to the dialog in front, Space without one to a story in front, and Escape is the back key.
Deed key(Words& words) {
    std::string name = words.word();
    bool shift = false;
    bool command = false;
    // Strips the prefixes in whatever order they come: `ctrl+shift+left` sets both flags and
    // leaves `left`.
    for (;;) {
        if (name.starts_with("shift+")) {
            shift = true;
            name.erase(0, 6);
        } else if (name.starts_with("ctrl+")) {
            command = true;
            name.erase(0, 5);
        } else {
            break;
        }
    }
    using Move = EditBox::Move;
    // The two flags are shift and ctrl, in that order, and each entry names them by what they do
    // to its key. With both, `left` extends the selection by a word.
    static const std::map<std::string, std::function<void(EditBox&, bool, bool)>, std::less<>> kEditing{
        {"left",
         [](EditBox& box, bool select, bool words) { box.moveCaret(words ? Move::WordLeft : Move::Left, select); }},
        {"right",
         [](EditBox& box, bool select, bool words) { box.moveCaret(words ? Move::WordRight : Move::Right, select); }},
        {"home",
         [](EditBox& box, bool select, bool whole) { box.moveCaret(whole ? Move::TextStart : Move::Home, select); }},
        {"end",
         [](EditBox& box, bool select, bool whole) { box.moveCaret(whole ? Move::TextEnd : Move::End, select); }},
        {"up", [](EditBox& box, bool select, bool) { box.moveCaret(Move::Up, select); }},
        {"down", [](EditBox& box, bool select, bool) { box.moveCaret(Move::Down, select); }},
        {"backspace", [](EditBox& box, bool, bool word) { box.backspace(word); }},
        {"delete", [](EditBox& box, bool, bool word) { box.deleteForward(word); }},
        {"a", [](EditBox& box, bool, bool) { box.selectAll(); }},
        {"tab", [](EditBox& box, bool backwards, bool) { box.focusNext(backwards); }},
        {"return",
         [](EditBox& box, bool, bool withCommand) { withCommand ? box.pressCommandReturn() : box.pressReturn(); }},
    };
    // Escape and Space are settled before the table is searched, since neither is handed to an
    // edit box.
    if (name == "escape") return back(words);
    if (name == "space") {
        return [](Context& context) -> Problem {
            if (EditBox::focused()) return "an edit box has the focus: type \" \" instead";
            Director::get().spaceKey();
            context.stage.playFrames(1);
            return {};
        };
    }
    const auto found = kEditing.find(name);
    if (found == kEditing.end()) {
        words.complain("left, right, up, down, home, end, backspace, delete, a, tab, return, space or escape");
        // This empty deed is never run: `perform` looks for a complaint in the words before it
        // calls the deed.
        return {};
    }
    // The focus is looked up when the deed runs and is not waited for, unlike in `edit`, because
    // Return has a meaning without a box as well.
    return [action = found->second, shift, command, confirms = name == "return"](Context& context) -> Problem {
        if (EditBox* box = EditBox::focused()) {
            action(*box, shift, command);
        } else if (confirms) {
            Director::get().confirmKey();
        } else {
            return "no edit box has the focus";
        }
        context.stage.playFrames(1);
        return {};
    };
}

Deed enter(Words&) {
    // Insists on an edit box, where `key return` would turn to the dialog in front.
    return edit(&EditBox::pressReturn);
}

Deed fill(Words& words) {
    const Deed focus = tapOn(Target::read(words));
    // The list is built from left to right after the target has been read, so `type` finds the
    // text next in the words. The deeds then run in that order, and the first problem ends them.
    return [deeds = std::vector{focus, clear(words), type(words), edit(&EditBox::endEditing)}](Context& context) {
        for (const Deed& deed : deeds) {
            if (auto problem = deed(context)) return problem;
        }
        return Problem();
    };
}

Deed back(Words&) {
    return [](Context& context) {
        Director::get().backKey();
        context.stage.playFrames(1);
        return Problem();
    };
}

Problem closePopups(Context& context) {
    for (int closed = 0; closed < kMostFirstPopups; ++closed) {
        if (!context.hand.closeTopmost()) return {};
    }
    // Success needs a call that finds nothing more to close, so ten closings in a row count as
    // endless.
    return "the popups do not end";
}

// Each of the two long waits has the login's own patience instead of the context's, so a slow
// download may take up to a minute after the start button was pressed.
Problem logIn(Context& context) {
    const auto start = context.hand.aim(Target::named("startButton"), kLoginPatience);
    if (!start) return "the login screen's #startButton did not come within reach";
    context.hand.press(*start);
    const auto hudIsUp = [] { return Screen().find(Target::named("hud")).has_value(); };
    if (!context.stage.waitUntil(hudIsUp, kLoginPatience)) return "the #hud did not appear";
    // An offer opens only when the pause after the login is over.
    context.stage.waitUntil([] { return !Screen().find(Target::named("waitingView")); }, Hand::kPopupDelay);
    return closePopups(context);
}

// `login` and `close-popups` have no arguments, so their readers just return the function that
// does the work.
constexpr Command kCommands[] = {
    {"tap", tap},
    {"hold", hold},
    {"press", press},
    {"release", release},
    {"drag", stroke<&Hand::drag>},
    {"flick", stroke<&Hand::flick>},
    {"pinch", pinch},
    {"scroll-to", scrollTo},
    {"type", type},
    {"clear", clear},
    {"enter", enter},
    {"key", key},
    {"fill", fill},
    {"back", back},
    {"login", [](Words&) -> Deed { return logIn; }},
    {"close-popups", [](Words&) -> Deed { return closePopups; }},
};

}  // namespace

std::span<const Command> inputCommands() {
    return kCommands;
}

}  // namespace driver
