// The actions that change a node, and the easings.

#include <algorithm>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace ease {

constexpr float kPi = std::numbers::pi_v<float>;

// A rate above 1 starts slowly: `in(2)` turns 0.5 into 0.25, while `out(2)` turns it into about
// 0.71.
Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    return [rate](float t) { return std::pow(t, 1 / rate); };
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float backOut(float t) {
    // The customary constant: it overshoots by a tenth.
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    // It starts at 0 and ends at 1, but is already at about 1.09 when `t` is 0.5.
    return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
}

}  // namespace ease

namespace act {
namespace {

/// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float progress) {
    // The sum could miss `to` by a rounding error, so progress 1 returns it outright.
    return progress == 1 ? to : from + (to - from) * progress;
}

std::uint8_t mixChannel(int from, int to, float progress) {
    // Overshooting easings make the clamp necessary: from 0 to 255 at progress 1.1 gives 280.5,
    // which doesn't fit a byte and is held at 255.
    return static_cast<std::uint8_t>(std::clamp(std::round(mix<float>(from, to, progress)), 0.0f, 255.0f));
}

/// Moves a node along a straight path, carrying along whatever else displaces it between two frames.
Behaviour travel(Node& node, Vec2 target) {
    return {[&node, target, start = node.position(), last = node.position()](float progress) mutable {
        // If the node was left at {10, 0} and is now at {10, 5}, something else moved it by {0,
        // 5}, and the whole path shifts by that. Two moves at once therefore add up, and a
        // `moveTo` ends off its target by as much as the node was displaced.
        const Vec2 displaced = node.position() - last;
        start += displaced;
        target += displaced;
        last = mix(start, target, progress);
        node.setPosition(last);
    }};
}

Behaviour turn(Node& node, float from, float to) {
    return {[&node, from, to](float progress) { node.setRotation(mix(from, to, progress)); }};
}

Action instant(std::function<void(Node&)> change) {
    // A run without duration is finished without being sought, so the change happens once.
    return tween(0, [change = std::move(change)](Node& node, float) { change(node); });
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float progress)> update) {
    return custom(seconds, [update = std::move(update)](Node& node) {
        // `update` is held by reference: it belongs to the recipe, which outlives the run.
        return Behaviour{[&node, &update](float progress) { update(node, progress); }};
    });
}

Action moveBy(float seconds, Vec2 offset) {
    // The target is worked out when the run starts, so each round of a repeated move goes on from
    // the last.
    return custom(seconds, [offset](Node& node) { return travel(node, node.position() + offset); });
}

Action moveTo(float seconds, Vec2 position) {
    return custom(seconds, [position](Node& node) { return travel(node, position); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return custom(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return Behaviour{[&node, from = node.scale(), to](float progress) {
            const Vec2 scale = mix(from, to, progress);
            node.setScale(scale.x, scale.y);
        }};
    });
}

Action rotateBy(float seconds, float degrees) {
    return custom(seconds, [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action rotateTo(float seconds, float degrees) {
    return custom(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, which looks the same as 350, up to 10.
        return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
    });
}

Action fadeTo(float seconds, int opacity) {
    return custom(seconds, [opacity](Node& node) {
        return Behaviour{[&node, from = node.opacity(), opacity](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        }};
    });
}

// Fades from the node's present opacity, so a node that is to appear from nothing must be at 0
// beforehand.
Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return custom(seconds, [color](Node& node) {
        return Behaviour{[&node, from = node.tint(), color](float progress) {
            node.setTint({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                          mixChannel(from.b, color.b, progress)});
        }};
    });
}

Action blink(float seconds, int times) {
    return custom(seconds, [times](Node& node) {
        // Each blink is hidden first, then visible: with 2 blinks the node is hidden up to
        // progress 0.25 and shown up to 0.5. Progress 1 falls on a hidden moment, so the second
        // callback has to restore the visibility found at the start.
        return Behaviour{
            [&node, times](float progress) { node.setVisible(std::fmod(progress * times, 1.0f) >= 0.5f); },
            [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); },
        };
    });
}

Action frames(std::vector<std::string> pictures, float secondsEach) {
    const auto count = static_cast<float>(pictures.size());
    return tween(count * secondsEach, [pictures = std::move(pictures), count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // The clamp below needs at least one picture, or its upper bound would lie under its lower
        // one.
        if (!sprite || pictures.empty()) return;
        // With 4 pictures, progress 0.5 picks index 2, and progress 1 would give 4 but is held at
        // 3.
        const std::string& picture = pictures[static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1))];
        if (picture != sprite->picture()) sprite->setPicture(picture);
    });
}

Action delay(float seconds) {
    // Both callbacks stay empty, which `BehaviourRun` allows, so only the time passes.
    return custom(seconds, [](Node&) { return Behaviour(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action remove() {
    return instant(&Node::remove);
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

}  // namespace act
}  // namespace engine
