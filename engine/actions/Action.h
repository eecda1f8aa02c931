#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// A recipe for changing a node over time. It is a cheap, immutable value: any number of nodes may run the same one.
///
///     label.run({act::moveBy(0.3f, {0, 40}), act::fadeOut(0.2f), act::remove()});
///
/// A braced list is a sequence. Time left over by one step goes to the next, so long frames lose nothing.
class Action {
public:
    class Recipe;

    /// Does nothing, at once.
    Action();
    Action(std::initializer_list<Action> steps);
    explicit Action(std::shared_ptr<const Recipe> recipe);

    /// Seconds; infinite for `act::forever`.
    float duration() const;
    const Recipe& recipe() const { return *recipe_; }

private:
    std::shared_ptr<const Recipe> recipe_;
};

/// Maps the share of an action's time that has passed to the share of its change that is done.
using Easing = std::function<float(float)>;

namespace ease {
Easing in(float rate);
Easing out(float rate);
float sineOut(float t);
float sineInOut(float t);
float backOut(float t);
}  // namespace ease

namespace act {

/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Degrees, clockwise.
Action rotateBy(float seconds, float degrees);
/// The short way round.
Action rotateTo(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// Shows each picture in turn on a sprite, which keeps the last.
Action frames(std::vector<std::string> pictures, float secondsEach);

Action delay(float seconds);
Action show();
Action hide();
Action place(Vec2 position);
Action remove();
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> steps);
/// All at once; as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Easing easing, Action action);

/// Calls `update` with the progress, 0 to 1, once a frame.
Action tween(float seconds, std::function<void(Node&, float progress)> update);

/// An action with state of its own, made anew for each run.
struct Behaviour {
    std::function<void(float progress)> update;
    /// Called when the action ends or is stopped; may be empty.
    std::function<void()> stop;
};
Action custom(float seconds, std::function<Behaviour(Node&)> start);

}  // namespace act
}  // namespace engine
