/*
 * Sums, products and percentages are formed in Real and brought back through Round, which does
 * their clamping.
 */
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

std::int64_t Round(Real value) {
    // NaN fails both comparisons below and would reach llrint, which has no defined result for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<Real>(INT64_MAX)) return INT64_MAX;
    if (value <= static_cast<Real>(INT64_MIN)) return INT64_MIN;
    return std::llrint(value);
}

std::int64_t RoundUp(Real value) { return Round(std::ceil(value)); }

// The range is symmetric: -2147483648 becomes -2147483647.
std::int32_t CompToLong(std::int64_t value) { return std::clamp<std::int64_t>(value, -MaxLong, MaxLong); }

Real SafeDivide(Real dividend, Real divisor) { return divisor == 0 ? 0 : dividend / divisor; }

std::int64_t PercentOf(Real amount, Real percent) { return Round(amount * percent / 100); }

std::int64_t ClampedSum(std::int64_t a, std::int64_t b) { return Round(static_cast<Real>(a) + b); }

std::int64_t ClampedProduct(std::int64_t a, std::int64_t b) { return Round(static_cast<Real>(a) * b); }
