#pragma once

#include <map>
#include <set>

#include "tests/driver/Screen.h"

namespace engine {
class EditBox;
}

namespace driver {

struct Context;

/// Plays at random: mostly it taps what can be tapped, preferring what it has tried least and the ways there, but it
/// also drags, pinches, types and edits, presses the back key and Return, resizes the window, lets time pass and
/// suffers drops, time-outs and log-outs.
class Monkey {
public:
    explicit Monkey(Context& context) : context_(context) {}

    /// Fails when the waiting view stays up.
    Problem play(int gestures);
    int gestures() const { return gestures_; }
    /// The classes of the game's layers that have been in view.
    const std::set<std::string>& reached() const { return reached_; }

private:
    /// What is known of controls that do the same, such as the buttons of a list's rows.
    struct Experience {
        int tries = 0;
        /// The appeal of what it led to the last time.
        double promise = 0;

        double appeal() const;
    };
    using Kinds = std::map<std::string, Experience>;

    struct Control {
        engine::Vec2 point;
        Kinds::value_type* kind;
    };

    void look();
    void act();
    engine::Vec2 anyPoint();
    engine::Vec2 anyControl();

    void tapControl();
    void editAtRandom(engine::EditBox& box);
    void tapHastily();
    void tapAnywhere();
    void hold();
    void drag();
    void flick();
    void pinch();
    void pressBack();
    void pressReturn();
    void resizeMidDrag();
    void linger();
    void leaveForAWhile();
    void loseReply();
    void loseConnection();
    void logInElsewhere();

    Context& context_;
    int gestures_ = 0;
    std::vector<Control> controls_;
    Kinds kinds_;
    Experience* lastTried_ = nullptr;
    std::set<std::string> reached_;
};

}  // namespace driver
