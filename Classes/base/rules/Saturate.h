#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// Integer arithmetic that stops at the limits of its type, for amounts that come from the server or a table.
namespace game {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T saturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T saturatingMultiply(T a, std::type_identity_t<T> b) {
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// `a` plus `b`, or minus `b` when not `add`: the way the models take an amount in or out.
template <std::signed_integral T>
constexpr T saturatingChange(T a, std::type_identity_t<T> b, bool add) {
    return add ? saturatingAdd(a, b) : saturatingSubtract(a, b);
}

/// `value` cut toward zero; 0 when it is not a number.
template <std::signed_integral T>
constexpr T truncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : 0;
}

}  // namespace game
