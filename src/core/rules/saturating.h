#pragma once

#include <algorithm>
#include <limits>

// Arithmetic for currencies and power: results stop at the limits of `int` and never wrap.

constexpr int SaturateToInt(double value) {
    if (value != value) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(static_cast<double>(a) - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(static_cast<double>(a) * b);
}
