// Arithmetic that cannot overflow or divide by zero, for figures that come from data sets and callers.
#pragma once

#include <cstdint>

/// Extended precision, which holds every 64-bit amount of money exactly.
using Real = long double;

constexpr std::int32_t MaxLong = 2147483647;

/// To the nearest whole number, halves to the even one; held to the 64-bit range.
std::int64_t Round(Real value);
/// To the next whole number above.
std::int64_t RoundUp(Real value);
/// Held to -2147483647 .. 2147483647.
std::int32_t CompToLong(std::int64_t value);
/// 0 when the divisor is 0.
Real SafeDivide(Real dividend, Real divisor);
/// That many percent of the amount, rounded.
std::int64_t PercentOf(Real amount, Real percent);

// Held to the 64-bit range.
std::int64_t ClampedSum(std::int64_t a, std::int64_t b);
std::int64_t ClampedProduct(std::int64_t a, std::int64_t b);
