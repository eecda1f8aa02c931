#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// A listener's answer to a touch that begins.
enum class Claim {
    Ignore,   ///< Not mine: tell me no more of it.
    Share,    ///< Mine, and those below may have it too.
    Swallow,  ///< Mine alone.
};

/// One finger. Locations are in world (design) coordinates.
struct Touch {
    /// A finger that strays farther than this is dragging, not tapping.
    static constexpr float kTapSlop = 10;

    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    /// The greatest distance from the start so far.
    float strayed = 0;
    /// What a control (see `TouchListener::Role`) has answered to this touch, if one has claimed it.
    Claim controlClaim = Claim::Ignore;
    /// Not 0 when this is no finger but notches of the mouse wheel, positive away from the user. Such a touch is
    /// cancelled as soon as it has begun, and is not offered to controls.
    float wheel = 0;

    Vec2 delta() const { return location - previous; }
    float distanceFromStart() const { return location.distanceTo(start); }
    bool isTap() const { return strayed <= kTapSlop; }
};

/// A touch is offered to listeners from the front of the scene to the back until one swallows it; those that claimed it
/// get its moves and its end. A node's listener hears touches even while the node is hidden.
struct TouchListener {
    /// A touch that a control swallows still reaches the scrollers around it, so a list can be dragged by its buttons.
    enum class Role { Plain, Control, Scroller };

    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Below 0: before the whole scene, lowest first. Above 0: after it. 0: in scene order.
    int priority = 0;
    Role role = Role::Plain;
};

}  // namespace engine
