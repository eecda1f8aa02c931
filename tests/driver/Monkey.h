#pragma once

#include <map>
#include <set>

#include "tests/driver/Screen.h"

namespace driver {

struct Context;

/// Plays at random: mostly it taps what can be tapped, preferring what it has tried least, but it also drags, pinches,
/// types, presses the back key, lets time pass and suffers drops, time-outs and log-outs.
class Monkey {
public:
    explicit Monkey(Context& context) : context_(context) {}

    /// Fails when the waiting view stays up.
    Problem play(int gestures);
    /// The classes of the game's layers that have been in view.
    const std::set<std::string>& reached() const { return reached_; }

private:
    struct Control {
        engine::Vec2 point;
        /// The same for controls that do the same, such as the buttons of a list's rows.
        std::string kind;
    };

    void look();
    void act();
    engine::Vec2 anyPoint();
    engine::Vec2 anyControl();

    void tapControl();
    void tapHastily();
    void tapAnywhere();
    void hold();
    void drag();
    void flick();
    void pinch();
    void pressBack();
    void linger();
    void leaveForAWhile();
    void loseReply();
    void loseConnection();
    void logInElsewhere();

    Context& context_;
    std::vector<Control> controls_;
    std::map<std::string, int> tries_;
    std::set<std::string> reached_;
};

}  // namespace driver
