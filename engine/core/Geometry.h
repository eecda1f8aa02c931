/*
 * Plain value types for layout, with lengths held as floats. A share, such as one of the `Anchor`
 * points, becomes a position through `Size::at`, and `Rect::at` adds the origin to that. Nothing
 * here refuses a negative size; `isEmpty` is what treats one as having no area.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Points, sizes, rectangles and colours. Lengths are in design points; y grows upwards.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, since layouts mix counts and lengths.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so two sums that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return {width * share.x, height * share.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    // For an origin of (10, 20) and a size of 100 by 40, the share (1, 0.5) gives (110, 40).
    constexpr Vec2 at(Vec2 share) const { return origin + size.at(share); }
    constexpr Vec2 center() const { return origin + size.center(); }

    // All four edges count as inside, so a point on the border between two neighbours lies in
    // both. A box of negative width or height contains nothing.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Boxes that merely touch do intersect here, although their `intersection` is then empty.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // The check also keeps two negative sides from multiplying to a positive area.
    constexpr float area() const { return isEmpty() ? 0 : size.width * size.height; }
    /// The part that both share; a box of no size where they do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        // Spans of 0 to 10 and 6 to 20 share 6 to 10, a width of 4. Both axes must overlap, or
        // else the size is zero on both.
        return high.x > low.x && high.y > low.y ? Rect{low, {high.x - low.x, high.y - low.y}} : Rect{low, {}};
    }
    /// The smallest box that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty box still counts with its origin: a default box united with one from (10, 10)
        // to (15, 15) reaches from (0, 0) to (15, 15).
        const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
        return {low, {high.x - low.x, high.y - low.y}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The named points of a box, as shares of its size.
struct Anchor {
    // The upper points have a y share of 1, since y grows upwards.
    static constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Replaces the alpha and does not multiply it by the present one.
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
