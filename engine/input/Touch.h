#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger. Locations are in world (design) coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
    float distanceFromStart() const { return location.distanceTo(start); }
};

/// A listener's answer to a touch that begins.
enum class Claim {
    Ignore,   ///< Not mine: tell me no more of it.
    Share,    ///< Mine, and those below may have it too.
    Swallow,  ///< Mine alone.
};

/// A touch is offered to listeners from the front of the scene to the back until one swallows it; those that claimed it
/// get its moves and its end. A node's listener hears touches even while the node is hidden.
struct TouchListener {
    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Below 0: before the whole scene, lowest first. Above 0: after it. 0: in scene order.
    int priority = 0;
};

}  // namespace engine
