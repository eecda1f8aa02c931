/*
 * Builds maps of the plane and boxes, chains and inverts them, all by working on the two axes and
 * the origin.
 */
#include "engine/core/Affine.h"

#include <algorithm>
#include <numbers>

namespace engine {

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // At 90 degrees the x axis becomes {0, -1}, which is clockwise with y upwards.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Edges that point left or down pull the corner with them: an `across` of {-3, 4} moves it by
    // -3 and 0.
    const Vec2 toCorner{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {(*this)(rect.origin) + toCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so they must not be moved by the origin.
    const Affine linear{xAxis, yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return {{}, {}, {kFarAway, kFarAway}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // `result` has no origin yet, so this only turns and scales.
    result.origin = -result(origin);
    return result;
}

}  // namespace engine
