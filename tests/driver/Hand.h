#pragma once

#include "tests/driver/Screen.h"
#include "tests/driver/Stage.h"

namespace driver {

/// Touches the screen as a player would, through the director's real touch path. Points are in world coordinates.
class Hand {
public:
    /// How long a popup may take to appear once the HUD is up or the one before it has been closed.
    static constexpr double kPopupDelay = 1;

    explicit Hand(Stage& stage) : stage_(stage) {}

    /// Waits until the target is in view and can be touched, no waiting view is up, and the target stands still (or
    /// has shown that it never will). Gives the middle of what is in view of it.
    std::optional<engine::Vec2> aim(const Target& target, double patience);
    /// Waits for the waiting view to go, for well over the time-out of a request.
    Problem outwait();
    /// Taps the topmost "close" button; false when none comes within a second.
    bool closeTopmost();

    void press(engine::Vec2 point, double seconds = 0);
    /// The two halves of a press, for what must happen in between.
    void putDown(engine::Vec2 point);
    void lift();
    /// Rests before lifting, so that nothing glides on.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Lifts in mid-move.
    void flick(engine::Vec2 from, engine::Vec2 to);
    /// Two fingers part (above 1) or close (below 1) by the factor.
    void pinch(engine::Vec2 middle, float factor);

    /// Scrolls whichever view holds the target until it shows. Cells that do not exist yet are looked for page by page.
    bool scrollTo(const Target& target);

private:
    void slide(engine::Vec2 from, engine::Vec2 to, int restingFrames);
    bool reveal(const Target& target);

    Stage& stage_;
    engine::Vec2 finger_;
};

}  // namespace driver
