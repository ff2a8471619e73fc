#pragma once

#include <concepts>
#include <limits>
#include <utility>

/// Narrows to T. A value beyond T's range becomes the nearest limit.
template <std::integral T, std::integral From>
constexpr T Saturate(From value) {
    using Limits = std::numeric_limits<T>;
    if (std::in_range<T>(value))
        return static_cast<T>(value);
    return std::cmp_less(value, 0) ? Limits::min() : Limits::max();
}

/// Truncates toward zero as a cast does, but stops at T's limits. Not-a-number gives 0.
template <std::integral T, std::floating_point From>
constexpr T Saturate(From value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return __builtin_isnan(value) ? 0 : static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
