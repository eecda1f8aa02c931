#pragma once

#include <type_traits>

#include "shell/Prelude.h"

namespace game {

/// A length: in points, in multiples of a picture's own (`2.2_own`), or as a share of the parent's (`0.9_w`, `0.5_h`).
struct Extent {
    enum class Unit { Points, Own, ParentWidth, ParentHeight };

    float value;
    Unit unit;

    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr Extent(T value, Unit unit = Unit::Points) : value(static_cast<float>(value)), unit(unit) {}

    constexpr float resolve(float own, Size parent) const {
        switch (unit) {
            case Unit::Own: return value * own;
            case Unit::ParentWidth: return value * parent.width;
            case Unit::ParentHeight: return value * parent.height;
            case Unit::Points: break;
        }
        return value;
    }
};

constexpr Extent operator""_own(long double times) {
    return {times, Extent::Unit::Own};
}
constexpr Extent operator""_own(unsigned long long times) {
    return {times, Extent::Unit::Own};
}
constexpr Extent operator""_w(long double share) {
    return {share, Extent::Unit::ParentWidth};
}
constexpr Extent operator""_h(long double share) {
    return {share, Extent::Unit::ParentHeight};
}

/// The size to which a picture is stretched; by default its own.
struct Stretch {
    Extent width = 1_own;
    Extent height = 1_own;

    constexpr Stretch() = default;
    constexpr Stretch(Extent width, Extent height) : width(width), height(height) {}
    constexpr Stretch(Size size) : width(size.width), height(size.height) {}

    constexpr Size resolve(Size own, Size parent) const {
        return {width.resolve(own.width, parent), height.resolve(own.height, parent)};
    }
};

}  // namespace game
