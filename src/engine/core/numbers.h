#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace merrodale {

/// Cuts the fraction off. A value beyond the type's range stops at its end, and NaN is 0.
template <std::integral Integer = int>
Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Stops at the ends of the range instead of wrapping; for timestamps and counts that come from a file.
template <std::integral Integer>
Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::integral Integer>
Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    Integer difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline double RoundHalfEven(double value, int decimals = 0) {
    constexpr double kAlreadyWhole = 1e16;
    if (std::abs(value) >= kAlreadyWhole) return value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

inline int RoundToInt(double value) {
    return SaturatingCast(std::nearbyint(value));
}

/// `part / whole` within 0 to 1, and 0 when there is no whole.
inline float Fraction(double part, double whole) {
    return whole > 0 && part > 0 ? static_cast<float>(std::fmin(part / whole, 1.0)) : 0.0f;
}

}  // namespace merrodale
