#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A map from one plane to another, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const {
        // In double precision, or the tiles far out on a large map would not meet exactly.
        const double x = point.x;
        const double y = point.y;
        return {xAxis.x * x + yAxis.x * y + origin.x, xAxis.y * x + yAxis.y * y + origin.y};
    }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// A map that flattens the plane has no inverse: it gets one that takes every point far away.
    Affine inverse() const;
};

}  // namespace engine
